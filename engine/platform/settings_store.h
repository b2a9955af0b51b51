#pragma once
// The key-value settings store: booleans and 32-bit integers by key, kept in one file of the writable
// folder. A flush writes the whole store atomically (a temporary file of the writer's own, sync, rename),
// so a crash, a killed process or a second program flushing the same folder never leaves a half-written
// store. An unreadable store is kept aside under another name, with a message on standard error, and the
// game starts from defaults.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace eng {

class SettingsStore {
public:
    using Value = std::variant<bool, int32_t>;

    // Opens (or starts) the store kept at `path`. Reads it at once; see `loadMessage`.
    explicit SettingsStore(std::string path);

    bool getBool(const std::string& key, bool fallback = false) const;
    int32_t getInt(const std::string& key, int32_t fallback = 0) const;
    // A boolean read as an integer is 0 or 1; an integer read as a boolean is true unless 0.
    // An empty key cannot be stored: the set is refused with a message on standard error.
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int32_t value);

    // Writes every key to disk atomically. Returns false when the disk refused; the values stay in
    // memory and the next flush tries again. The refusal is told on standard error once, not at every
    // flush of a full disk, and again only after a flush has succeeded in between.
    bool flush();
    // Called after each flush that reached the disk: a host whose disk is only a copy (the web page's
    // browser storage) writes it through from here.
    void setFlushListener(std::function<void()> listener) { onFlushed_ = std::move(listener); }

    const std::map<std::string, Value>& all() const { return values_; }
    const std::string& path() const { return path_; }
    // Empty when the file was read or absent; otherwise what was wrong and where the file was kept aside.
    const std::string& loadMessage() const { return loadMessage_; }

private:
    void load();
    void keepAside(const std::string& reason);

    std::string path_;
    std::map<std::string, Value> values_;
    std::string loadMessage_;
    bool refusalTold_ = false;
    std::function<void()> onFlushed_;
};

// The store file is text:
//   glimmer-settings 1
//   b LevelClean12 1
//   i Coins 30
//   end 2 8c7d3a51
// one line per key (b = boolean 0/1, i = 32-bit signed decimal), then a line with the number of keys and
// the CRC-32 of every byte before it, so that a damaged or truncated file is detected. Key bytes outside
// '!'..'~', and '%', are written as %XX, so every non-empty key round-trips; an empty key is refused.

// Parses the text of a store file into `out`; returns an empty string on success, else the reason.
// Exposed for the fuzzer and the tests.
std::string parseSettings(const std::string& text, std::map<std::string, SettingsStore::Value>& out);

// The text of a store file holding `values`; parseSettings reads it back to the same map.
std::string formatSettings(const std::map<std::string, SettingsStore::Value>& values);

} // namespace eng
