/*
 * Keeps boolean and integer settings in a map and saves them as a text file: a header line, one
 * line per key, and an end line with the key count and a CRC-32. The constructor loads the file
 * through readWhole and parseSettings; a file that fails either is set aside and the store starts
 * empty. The setters change memory only, and flush() writes the whole map to a temporary file that
 * is renamed over the old one. formatSettings and parseSettings must change together, since each
 * relies on the exact layout of the other.
 */
#include "engine/platform/settings_store.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

namespace eng {
namespace {

constexpr std::string_view kHeader = "glimmer-settings 1\n";
// The header without its number, so that a store of another version gets a different message from
// a file that is no store at all.
constexpr std::string_view kHeaderName = "glimmer-settings ";
constexpr size_t kMaxStoreBytes = 16u << 20;

// Space and newline separate fields and lines, and '%' starts an escape, so none of them may stand
// in a key as itself.
bool isPlainKeyByte(unsigned char c) {
    return c >= '!' && c <= '~' && c != '%';
}

// The key "a b%" becomes "a%20b%25".
std::string encodeKey(const std::string& key) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : key) {
        auto c = static_cast<unsigned char>(ch);
        if (isPlainKeyByte(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool decodeKey(std::string_view text, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c == '%') {
            // Both digits must lie inside the text: "%41" passes with i + 2 = 2 against size 3 and
            // gives 4 * 16 + 1 = 65, 'A', while "%4" is refused.
            if (i + 2 >= text.size()) return false;
            int hi = hexDigit(text[i + 1]);
            int lo = hexDigit(text[i + 2]);
            if (hi < 0 || lo < 0) return false;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else if (isPlainKeyByte(c)) {
            out += text[i];
        } else {
            return false;
        }
    }
    // An empty key is refused here just as the setters refuse to store one.
    return !out.empty();
}

uint32_t checksum(std::string_view bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes the length as uInt; our files are far below its range, but feed it in pieces anyway.
    while (!bytes.empty()) {
        size_t n = std::min<size_t>(bytes.size(), 1u << 30);
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(n));
        bytes.remove_prefix(n);
    }
    return static_cast<uint32_t>(crc);
}

std::string hex8(uint32_t v) {
    char buf[9];
    std::snprintf(buf, sizeof buf, "%08x", v);
    return buf;
}

// The whole text must be the number: "12x" fails because of the rest, and a value too large for T
// fails as out of range.
template <typename T> bool parseDecimal(std::string_view s, T& out) {
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// One "<type> <key> <value>" line into `out`; returns the reason it is bad, or "".
std::string parseEntry(std::string_view line, std::map<std::string, SettingsStore::Value>& out) {
    // Exactly two spaces are allowed. In "b sound 1" they are at a = 1 and b = 7, which gives the
    // type "b", the key "sound" and the value "1".
    size_t a = line.find(' ');
    size_t b = a == std::string_view::npos ? a : line.find(' ', a + 1);
    if (b == std::string_view::npos || line.find(' ', b + 1) != std::string_view::npos) {
        return "expected \"<type> <key> <value>\"";
    }
    std::string_view type = line.substr(0, a);
    std::string key;
    if (!decodeKey(line.substr(a + 1, b - a - 1), key)) return "bad key";
    std::string_view text = line.substr(b + 1);
    SettingsStore::Value value;
    if (type == "b" && (text == "0" || text == "1")) {
        value = text == "1";
    } else if (type == "i") {
        int32_t v = 0;
        if (!parseDecimal(text, v)) return "bad integer value for key \"" + key + "\"";
        value = v;
    } else {
        return type == "b" ? "bad boolean value for key \"" + key + "\""
                           : "unknown type \"" + std::string(type) + "\"";
    }
    // emplace keeps the first value and reports the second, so a repeated key makes the file bad
    // instead of one value winning silently.
    if (!out.emplace(key, value).second) return "key \"" + key + "\" appears twice";
    return {};
}

std::string parentFolder(const std::string& path) {
    std::string parent = std::filesystem::path(path).parent_path().string();
    // A bare file name has no parent; "." keeps the temporary file in the same folder as the
    // store.
    return parent.empty() ? "." : parent;
}

// write may take only part of the bytes, so the loop goes on with the rest, and a call interrupted
// by a signal is repeated.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// The whole file, or the reason it could not be read; a missing file sets `missing` instead.
std::string readWhole(const std::string& path, std::string& text, bool& missing) {
    missing = false;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Only a file that does not exist counts as missing; a refused permission, for instance,
        // is reported as a reason.
        if (errno == ENOENT) {
            missing = true;
            return {};
        }
        return std::string("cannot be opened: ") + std::strerror(errno);
    }
    std::string reason;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            reason = std::string("read error: ") + std::strerror(errno);
            break;
        }
        if (n == 0) break;
        text.append(buf, static_cast<size_t>(n));
        // Checked after each piece, so the text never grows more than one buffer beyond the limit.
        if (text.size() > kMaxStoreBytes) {
            reason = "larger than 16 MiB, which no store of ours reaches";
            break;
        }
    }
    ::close(fd);
    return reason;
}

// Each writer's temporary file carries its process id, so that two programs flushing one folder never
// write into the same file: "settings.store.tmp-<pid>-XXXXXX".
std::string temporaryPrefix(const std::string& path) {
    return std::filesystem::path(path).filename().string() + ".tmp-";
}

// Temporary files of writers that died in the middle of a flush; a live writer's file is left alone.
void removeDeadWritersFiles(const std::string& path) {
    const std::string prefix = temporaryPrefix(path);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(parentFolder(path), ec)) {
        std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        std::string_view rest = std::string_view(name).substr(prefix.size());
        pid_t pid = 0;
        auto [end, err] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
        // For "settings.store.tmp-1234-ab12CD" the pid is 1234 and end is at the second dash.
        // Reading *end is valid even when the digits run to the end of the name, since name is a
        // terminated string.
        if (err != std::errc() || end == rest.data() || *end != '-' || pid <= 0) continue;
        // Signal 0 sends nothing and only asks whether the process exists. ESRCH means it is gone;
        // a refusal such as EPERM means it lives, so its file stays.
        if (::kill(pid, 0) != 0 && errno == ESRCH) ::unlink(entry.path().c_str());
    }
}

} // namespace

// The map is sorted by key, so equal values give the same text byte for byte.
std::string formatSettings(const std::map<std::string, SettingsStore::Value>& values) {
    std::string text(kHeader);
    for (const auto& [key, value] : values) {
        if (const bool* b = std::get_if<bool>(&value)) {
            text += "b " + encodeKey(key) + (*b ? " 1\n" : " 0\n");
        } else {
            text += "i " + encodeKey(key) + " " + std::to_string(std::get<int32_t>(value)) + "\n";
        }
    }
    // Taken before the end line is added: it covers the header and the entries, and parseSettings
    // checks the same span.
    uint32_t crc = checksum(text);
    text += "end " + std::to_string(values.size()) + " " + hex8(crc) + "\n";
    return text;
}

// Returns "" on success; on every failure it returns the reason and leaves `out` empty, so a
// half-read store is not used.
std::string parseSettings(const std::string& text, std::map<std::string, SettingsStore::Value>& out) {
    out.clear();
    std::string_view all = text;
    if (!all.starts_with(kHeader)) {
        if (all.starts_with(kHeaderName))
            return "unsupported store version (expected \"glimmer-settings 1\")";
        return "not a settings store (the first line is not \"glimmer-settings 1\")";
    }
    if (all.empty() || all.back() != '\n') return "the file is truncated (it does not end with a whole line)";
    // The end line is the last one; everything before it is covered by its checksum.
    size_t lastStart = all.rfind('\n', all.size() - 2) + 1;
    std::string_view endLine = all.substr(lastStart, all.size() - lastStart - 1);
    // A file of just the 19-byte header has lastStart = 0 and is refused here. An empty store is
    // valid: its end line starts at 19, right after the header.
    if (lastStart < kHeader.size() || !endLine.starts_with("end ")) {
        return "the file is truncated (no end line)";
    }
    std::string_view fields = endLine.substr(4);
    size_t space = fields.find(' ');
    size_t count = 0;
    uint32_t crc = 0;
    std::string_view crcText =
        space == std::string_view::npos ? std::string_view() : fields.substr(space + 1);
    // The checksum must be exactly eight characters, all of them hex digits; the pointer
    // comparison catches a stray character that from_chars would stop at.
    if (space == std::string_view::npos || !parseDecimal(fields.substr(0, space), count) ||
        crcText.size() != 8 ||
        std::from_chars(crcText.data(), crcText.data() + 8, crc, 16).ptr != crcText.data() + 8) {
        return "bad end line \"" + std::string(endLine.substr(0, 40)) + "\"";
    }
    if (checksum(all.substr(0, lastStart)) != crc) return "checksum does not match (the file is damaged)";

    size_t lineNo = 1;
    size_t pos = kHeader.size();
    while (pos < lastStart) {
        ++lineNo;
        // A newline is always found, because the byte just before lastStart is one.
        size_t nl = all.find('\n', pos);
        std::string reason = parseEntry(all.substr(pos, nl - pos), out);
        if (!reason.empty()) {
            out.clear();
            return "line " + std::to_string(lineNo) + ": " + reason;
        }
        pos = nl + 1;
    }
    if (out.size() != count) {
        size_t found = out.size();
        out.clear();
        return "the end line counts " + std::to_string(count) + " keys but the file holds " +
               std::to_string(found);
    }
    return {};
}

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) {
    load();
    removeDeadWritersFiles(path_);
}

void SettingsStore::load() {
    std::string text;
    bool missing = false;
    std::string reason = readWhole(path_, text, missing);
    // No file means no saved settings: the map stays empty and nothing is reported.
    if (missing) return;
    if (reason.empty()) reason = parseSettings(text, values_);
    if (!reason.empty()) {
        values_.clear();
        // Moving the bad file away matters because the next flush() would otherwise replace it and
        // lose its contents.
        keepAside(reason);
    }
}

void SettingsStore::keepAside(const std::string& reason) {
    // A hard link to a fresh name never replaces an earlier copy, as a rename would.
    std::string kept;
    std::string failure;
    // Tries .corrupt-1, .corrupt-2 and so on up to 9999, ending at the first copy that succeeds or
    // the first real failure.
    for (int n = 1; n < 10000 && kept.empty() && failure.empty(); ++n) {
        std::string candidate = path_ + ".corrupt-" + std::to_string(n);
        if (::link(path_.c_str(), candidate.c_str()) == 0) {
            kept = candidate;
        } else if (errno != EEXIST) {
            struct stat st;
            // link can fail for reasons other than a taken name, for example on a file system
            // without hard links. The rename used then would overwrite, so a candidate that exists
            // is skipped first.
            if (::stat(candidate.c_str(), &st) == 0) continue;
            if (std::rename(path_.c_str(), candidate.c_str()) == 0)
                kept = candidate;
            else
                failure = std::strerror(errno);
        }
    }
    // After a link the file has two names and the original one is removed here; after a rename it
    // is already gone, and exists() skips the step.
    if (!kept.empty() && std::filesystem::exists(path_) && ::unlink(path_.c_str()) != 0) {
        failure = std::strerror(errno);
    }
    loadMessage_ = "settings store " + path_ + " is unreadable: " + reason + "; ";
    if (failure.empty() && !kept.empty())
        loadMessage_ += "kept aside as " + kept;
    else
        loadMessage_ += "could not be kept aside (" + (failure.empty() ? "no free name" : failure) + ")";
    loadMessage_ += "; starting from defaults";
    std::fprintf(stderr, "%s\n", loadMessage_.c_str());
}

bool SettingsStore::getBool(const std::string& key, bool fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const bool* b = std::get_if<bool>(&it->second)) return *b;
    // A key stored as the other type is converted rather than replaced by the fallback: integer 5
    // reads as true, and getInt reads true as 1.
    return std::get<int32_t>(it->second) != 0;
}

int32_t SettingsStore::getInt(const std::string& key, int32_t fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const int32_t* i = std::get_if<int32_t>(&it->second)) return *i;
    return std::get<bool>(it->second) ? 1 : 0;
}

void SettingsStore::setBool(const std::string& key, bool value) {
    // An empty key would be written as a line that decodeKey refuses, and the next load would then
    // reject the whole store.
    if (key.empty()) {
        std::fprintf(stderr, "settings store %s: an empty key cannot be stored; ignored\n", path_.c_str());
        return;
    }
    values_[key] = value;
}

void SettingsStore::setInt(const std::string& key, int32_t value) {
    if (key.empty()) {
        std::fprintf(stderr, "settings store %s: an empty key cannot be stored; ignored\n", path_.c_str());
        return;
    }
    values_[key] = value;
}

// The order is write, fsync, close, rename, then fsync of the folder. Until the rename the old
// store is untouched, so a failure up to there costs only the temporary file.
bool SettingsStore::flush() {
    const std::string text = formatSettings(values_);
    // The temporary file shares the store's folder because rename cannot cross file systems.
    // mkostemp replaces the six X with a unique ending.
    std::string temp =
        parentFolder(path_) + "/" + temporaryPrefix(path_) + std::to_string(::getpid()) + "-XXXXXX";
    // Reads errno, so callers must restore the value of the failed step after any clean-up. Only
    // the first failure is printed; a successful flush re-arms the message.
    auto fail = [&](const char* step) {
        if (refusalTold_) return false;
        refusalTold_ = true;
        const char* full = errno == ENOSPC || errno == EDQUOT ? ": the disk is full" : "";
        std::fprintf(stderr, "settings store %s: could not be saved%s (%s: %s); the values stay in memory\n",
                     path_.c_str(), full, step, std::strerror(errno));
        return false;
    };
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return fail("create the temporary file");
    ::fchmod(fd, 0644);
    // The data must be on disk before the rename, or a crash could leave the store's name on an
    // incomplete file.
    if (!writeAll(fd, text) || ::fsync(fd) != 0) {
        int saved = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        errno = saved;
        return fail("write the temporary file");
    }
    // Some file systems report a write error only at close, so this result counts too.
    if (::close(fd) != 0) {
        int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        return fail("close the temporary file");
    }
    if (std::rename(temp.c_str(), path_.c_str()) != 0) {
        int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        return fail("rename the temporary file");
    }
    // The rename is only durable once the folder itself is on disk.
    int dir = ::open(parentFolder(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // From here on the new store is already in place; false then means only that the rename was
    // not confirmed on disk.
    if (dir < 0) return fail("open the folder");
    bool synced = ::fsync(dir) == 0;
    int saved = errno;
    ::close(dir);
    errno = saved;
    if (!synced) return fail("sync the folder");
    refusalTold_ = false;
    // Called only when every step has succeeded, the folder sync included.
    if (onFlushed_) onFlushed_();
    return true;
}

} // namespace eng
