// Resource lookup: bare names resolved through the search paths in the order they were added, then the
// resource root; absolute names and folders; the writable folder; reading files with a size limit.
#include "engine/platform/files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace eng;
namespace fs = std::filesystem;

// Builds throwaway folders on disk and checks how Files turns a name into a full path, reads files
// and reports its folders. Each Tree owns one temporary folder and deletes it with everything
// inside when it goes out of scope. The path tests fill a tree with put(), hand its root and some
// search paths to a Files, and compare the answers with paths under that root. The remaining tests
// cover reading with a limit and the list of names that were not found.
struct Tree {
    fs::path root;

    Tree() {
        // mkdtemp writes the unique letters over the X's in place, so it needs a writable buffer
        // and not a literal.
        std::string tmpl = (fs::temp_directory_path() / "glimmer-files-XXXXXX").string();
        root = mkdtemp(tmpl.data());
    }
    ~Tree() { fs::remove_all(root); }
    // Makes the folders on the way and returns the full path, ready to compare with what a lookup
    // gives.
    std::string put(const std::string& relative, const std::string& content = "x") {
        fs::path p = root / relative;
        fs::create_directories(p.parent_path());
        // The stream is a temporary, so the file is written and closed by the end of this
        // statement and can be read at once.
        std::ofstream(p) << content;
        return p.string();
    }
};

struct PathCase {
    const char* name;
    std::vector<std::string> searchPaths;
    const char* lookFor;
    const char* foundIn; // relative to the root; empty for not found
};

// The tree: hd/a.png, sd/a.png, sd/b.png, c.png at the root, common/sd/d.png.
const PathCase kPathCases[] = {
    {"the first path that has it wins", {"hd", "sd"}, "a.png", "hd/a.png"},
    {"the order of adding decides", {"sd", "hd"}, "a.png", "sd/a.png"},
    {"a later path fills in what an earlier one lacks", {"hd", "sd"}, "b.png", "sd/b.png"},
    {"the root comes after every path", {"hd", "sd"}, "c.png", "c.png"},
    {"a trailing slash makes no difference", {"hd/", "sd/"}, "b.png", "sd/b.png"},
    {"a name with a folder", {"common"}, "sd/d.png", "common/sd/d.png"},
    {"not anywhere", {"hd", "sd"}, "e.png", ""},
    {"no paths: only the root", {}, "a.png", ""},
    {"an empty name", {"hd"}, "", ""},
};

TEST(SearchPaths, ResolveBareNamesInTheOrderAdded) {
    Tree tree;
    for (const char* f : {"hd/a.png", "sd/a.png", "sd/b.png", "c.png", "common/sd/d.png"}) tree.put(f);
    for (const PathCase& c : kPathCases) {
        SCOPED_TRACE(c.name);
        Files files;
        files.setResourceRoot(tree.root.string());
        for (const std::string& p : c.searchPaths) files.addSearchPath(p);
        // An empty expectation stays empty and is not joined to the root, which would give the
        // root folder itself.
        std::string want = *c.foundIn ? (tree.root / c.foundIn).string() : std::string();
        EXPECT_EQ(files.fullPathForFilename(c.lookFor), want);
        EXPECT_EQ(files.isFileExist(c.lookFor), !want.empty());
    }
}

TEST(SearchPaths, AnAbsoluteFolderOrNameIsTakenAsItIs) {
    Tree tree, elsewhere;
    std::string outside = elsewhere.put("far/z.png");
    // The same name also lies in the root, so finding the outside one shows which place is
    // searched first.
    tree.put("z.png");
    Files files;
    files.setResourceRoot(tree.root.string());
    files.addSearchPath((elsewhere.root / "far").string());
    EXPECT_EQ(files.fullPathForFilename("z.png"), outside) << "the absolute path comes before the root";
    EXPECT_EQ(files.fullPathForFilename(outside), outside);
    // A full name that does not exist gives an empty string.
    EXPECT_EQ(files.fullPathForFilename((elsewhere.root / "none.png").string()), "");
}

TEST(SearchPaths, AddingOrClearingPathsLooksAgain) {
    Tree tree;
    tree.put("sd/a.png");
    std::string hd = tree.put("hd/a.png");
    Files files;
    files.setResourceRoot(tree.root.string());
    files.addSearchPath("sd");
    EXPECT_EQ(files.fullPathForFilename("a.png"), (tree.root / "sd/a.png").string());
    files.clearSearchPaths();
    // The name was found a moment ago, so an answer remembered from before the clearing would show
    // up here.
    EXPECT_EQ(files.fullPathForFilename("a.png"), "");
    files.addSearchPath("hd");
    EXPECT_EQ(files.fullPathForFilename("a.png"), hd);
    // The path was added as "hd" and is kept with a slash at its end.
    EXPECT_EQ(files.searchPaths(), std::vector<std::string>{"hd/"});
}

TEST(SearchPaths, AFolderIsNotAFile) {
    Tree tree;
    // Creates thing.png as a folder, since put() makes every parent of the file "inner".
    tree.put("sd/thing.png/inner");
    Files files;
    files.setResourceRoot(tree.root.string());
    files.addSearchPath("sd");
    EXPECT_EQ(files.fullPathForFilename("thing.png"), "");
}

TEST(WritableFolder, EndsWithASlash) {
    Files files;
    files.setWritablePath("/tmp/somewhere");
    EXPECT_EQ(files.getWritablePath(), "/tmp/somewhere/");
    files.setWritablePath("/tmp/other/");
    EXPECT_EQ(files.getWritablePath(), "/tmp/other/");
}

TEST(ReadFile, ReadsWholeFilesUpToALimit) {
    Tree tree;
    // The length is given because the text holds a zero byte; without it the string would stop
    // after "a".
    std::string small = tree.put("small.txt", std::string("a\0b", 3));
    std::string big = tree.put("big.txt", std::string(1000, 'x'));
    EXPECT_EQ(Files::readFile(small), std::string("a\0b", 3));
    // The limit is inclusive: 1000 bytes pass a limit of 1000, but 999 gives no content at all,
    // not a shortened one.
    EXPECT_EQ(Files::readFile(big, 999), std::nullopt);
    EXPECT_EQ(Files::readFile(big, 1000)->size(), 1000u);
    EXPECT_EQ(Files::readFile((tree.root / "absent").string()), std::nullopt);
    EXPECT_EQ(Files::folderOf("/a/b/c.png"), "/a/b/");
    // A bare name has no folder, and the answer is empty, not "./".
    EXPECT_EQ(Files::folderOf("c.png"), "");
}

TEST(MissingNames, AreKeptOnceInTheOrderFirstMissed) {
    MissingList m;
    for (const char* n : {"b.png", "a.mp3", "b.png", "c.plist", "a.mp3"}) m.note(n);
    EXPECT_EQ(m.names(), (std::vector<std::string>{"b.png", "a.mp3", "c.plist"}));
    m.clear();
    // Clearing also forgets which names were seen, so one noted before is taken again.
    m.note("b.png");
    EXPECT_EQ(m.names(), std::vector<std::string>{"b.png"});
}

} // namespace
