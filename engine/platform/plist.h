#pragma once
// Property lists: the container of the particle files and the word list. XML only, read by a safe
// parser with limits on size, depth and element count; anything else is refused with a clear message.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

class PlistValue;
using PlistDict = std::map<std::string, PlistValue>;
using PlistArray = std::vector<PlistValue>;

class PlistValue {
public:
    enum class Kind { Dict, Array, String, Integer, Real, Bool, Data, Date };

    PlistValue() : v_(std::string()) {}
    explicit PlistValue(PlistDict d) : v_(std::move(d)) {}
    explicit PlistValue(PlistArray a) : v_(std::move(a)) {}
    explicit PlistValue(std::string s) : v_(std::move(s)) {}
    explicit PlistValue(int64_t i) : v_(i) {}
    explicit PlistValue(double r) : v_(r) {}
    explicit PlistValue(bool b) : v_(b) {}
    explicit PlistValue(std::vector<uint8_t> data) : v_(std::move(data)) {}
    static PlistValue date(int64_t utcSeconds);

    Kind kind() const;
    bool isDict() const { return kind() == Kind::Dict; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isString() const { return kind() == Kind::String; }
    bool isNumber() const { return kind() == Kind::Integer || kind() == Kind::Real; }

    // Typed access; the wrong kind gives the fallback, never a throw.
    const PlistDict* dict() const { return std::get_if<PlistDict>(&v_); }
    const PlistArray* array() const { return std::get_if<PlistArray>(&v_); }
    const std::string* string() const { return std::get_if<std::string>(&v_); }
    const std::vector<uint8_t>* data() const { return std::get_if<std::vector<uint8_t>>(&v_); }
    double number(double fallback = 0) const;    // integer or real; bool as 0/1
    int64_t integer(int64_t fallback = 0) const; // integer, or a real truncated toward zero
    bool boolean(bool fallback = false) const;   // bool, or a number that is not 0
    std::optional<int64_t> utcSeconds() const;   // a date, as seconds since 1970-01-01T00:00:00Z

    // A dictionary member, or nullptr when this is no dictionary or the key is missing.
    const PlistValue* find(std::string_view key) const;

private:
    struct DateTag {
        int64_t seconds;
    };
    std::variant<PlistDict, PlistArray, std::string, int64_t, double, bool, std::vector<uint8_t>, DateTag> v_;
};

struct PlistResult {
    std::unique_ptr<PlistValue> root;  // null when the file was refused
    std::string error;                 // "Name.plist: line 14: <key> "angle" has no value"
    std::vector<std::string> warnings; // suspicious but usable values
    bool missing = false;              // the file does not exist (error says so; callers may stay quiet)
};

// The limits of the safe reader, shared with the tests.
inline constexpr size_t kPlistMaxBytes = 16u << 20;
inline constexpr int kPlistMaxDepth = 64;
inline constexpr size_t kPlistMaxElements = 1'000'000;

// Parses bytes already in memory; `name` is used in messages only.
PlistResult parsePlist(std::string_view bytes, std::string_view name);

// Reads a file by full path (size limit checked before reading all of it).
PlistResult readPlistFile(const std::string& path);

} // namespace eng
