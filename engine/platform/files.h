#pragma once
// Resource lookup: search paths appended in order, bare names resolved through them; and the writable
// folder that holds the settings store, saved pictures and logs.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Files {
public:
    // The folder that relative search paths hang from (the built resources).
    void setResourceRoot(const std::string& dir);
    const std::string& resourceRoot() const { return root_; }
    // A folder name under the root, or an absolute folder.
    void addSearchPath(const std::string& path);
    const std::vector<std::string>& searchPaths() const { return paths_; }
    void clearSearchPaths();

    // The full path of a bare name, searched in path order (then the root itself); empty when not found.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

    void setWritablePath(const std::string& dir);
    // Ends with '/'.
    const std::string& getWritablePath() const { return writable_; }

    static std::optional<std::string> readFile(const std::string& fullPath, size_t maxBytes = 64u << 20);
    static bool fileExists(const std::string& fullPath);
    static std::string folderOf(const std::string& fullPath);

private:
    std::string root_;
    std::vector<std::string> paths_;
    std::string writable_;
    mutable std::unordered_map<std::string, std::string> found_;
};

// The names that were looked up and not found, each once, in the order they were first missed; each is
// told on standard error when it is first missed.
class MissingList {
public:
    void note(const std::string& name);
    const std::vector<std::string>& names() const { return names_; }
    void clear() { names_.clear(), seen_.clear(); }

private:
    std::vector<std::string> names_;
    std::unordered_map<std::string, bool> seen_;
};

} // namespace eng
