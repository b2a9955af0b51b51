#include "engine/platform/plist.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <new>
#include <system_error>

#include "engine/platform/base64.h"
#include "engine/platform/xml_scanner.h"

namespace eng {
namespace {

using xml::Item;
using xml::Scanner;

struct Place {
    size_t line = 1;
    size_t column = 1;
};

Place placeOf(std::string_view doc, size_t offset) {
    Place p;
    offset = std::min(offset, doc.size());
    for (size_t i = 0; i < offset; ++i) {
        if (doc[i] == '\n') {
            ++p.line;
            p.column = 1;
        } else {
            ++p.column;
        }
    }
    return p;
}

std::string placeText(std::string_view doc, size_t offset) {
    Place p = placeOf(doc, offset);
    return "line " + std::to_string(p.line) + ", column " + std::to_string(p.column);
}

// Offset of the first byte that does not belong to a well-formed UTF-8 sequence, or npos.
size_t firstBadUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t len = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
        if (len == 0 || i + len > s.size()) return i;
        auto c1 = static_cast<unsigned char>(s[i + 1]);
        // Overlong forms, surrogates and code points past U+10FFFF are refused by the second byte.
        unsigned char lo = c == 0xE0 ? 0xA0 : c == 0xF0 ? 0x90 : 0x80;
        unsigned char hi = c == 0xED ? 0x9F : c == 0xF4 ? 0x8F : 0xBF;
        if (c1 < lo || c1 > hi) return i;
        for (size_t k = 2; k < len; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return i;
        }
        i += len;
    }
    return std::string_view::npos;
}

std::string_view trimSpace(std::string_view s) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

bool isDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool looksLikeInteger(std::string_view s) {
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) s.remove_prefix(1);
    return isDigits(s);
}

// [+-]?(digits(.digits*)?|.digits)([eE][+-]?digits)?
bool looksLikeReal(std::string_view s) {
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) s.remove_prefix(1);
    size_t e = s.find_first_of("eE");
    std::string_view mantissa = s.substr(0, e);
    size_t dot = mantissa.find('.');
    std::string_view whole = mantissa.substr(0, dot);
    std::string_view fraction = dot == std::string_view::npos ? std::string_view() : mantissa.substr(dot + 1);
    if (whole.empty() && fraction.empty()) return false;
    if (!whole.empty() && !isDigits(whole)) return false;
    if (!fraction.empty() && !isDigits(fraction)) return false;
    if (whole.empty() && dot == std::string_view::npos) return false;
    if (e == std::string_view::npos) return true;
    std::string_view exponent = s.substr(e + 1);
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) exponent.remove_prefix(1);
    return isDigits(exponent);
}

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

bool isLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// YYYY-MM-DDTHH:MM:SSZ, where the smaller units at the end may be missing.
std::optional<int64_t> parseDateText(std::string_view s) {
    int parts[6] = {0, 1, 1, 0, 0, 0};
    const char separators[6] = {0, '-', '-', 'T', ':', ':'};
    const size_t widths[6] = {4, 2, 2, 2, 2, 2};
    size_t i = 0;
    int count = 0;
    for (; count < 6 && i < s.size() && s[i] != 'Z'; ++count) {
        if (count > 0) {
            if (s[i] != separators[count]) return std::nullopt;
            ++i;
        }
        std::string_view digits = s.substr(i, widths[count]);
        if (digits.size() != widths[count] || !isDigits(digits)) return std::nullopt;
        std::from_chars(digits.data(), digits.data() + digits.size(), parts[count]);
        i += widths[count];
    }
    if (count == 0) return std::nullopt;
    if (i < s.size() && s[i] == 'Z') ++i;
    if (i != s.size()) return std::nullopt;
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int month = parts[1];
    if (month < 1 || month > 12) return std::nullopt;
    int monthDays = kDays[month - 1] + (month == 2 && isLeap(parts[0]) ? 1 : 0);
    if (parts[2] < 1 || parts[2] > monthDays || parts[3] > 23 || parts[4] > 59 || parts[5] > 60) {
        return std::nullopt;
    }
    int64_t days = daysFromCivil(parts[0], static_cast<unsigned>(month), static_cast<unsigned>(parts[2]));
    return days * 86400 + parts[3] * 3600 + parts[4] * 60 + parts[5];
}

// The value of text that has the shape of a real; a magnitude too large for a double is an error, one
// too small reads as 0.
double realFromText(std::string_view s, size_t offset) {
    std::string_view t = s[0] == '+' ? s.substr(1) : s;
    double v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec == std::errc::result_out_of_range) {
        size_t e = t.find_first_of("eE");
        if (e != std::string_view::npos && e + 1 < t.size() && t[e + 1] == '-')
            return t[0] == '-' ? -0.0 : 0.0;
        Scanner::fail(offset, "<real> \"" + std::string(s) + "\" is out of range");
    }
    if (ec != std::errc() || end != t.data() + t.size()) {
        Scanner::fail(offset, "bad <real> text \"" + std::string(s) + "\"");
    }
    return v;
}

class PlistParser {
public:
    PlistParser(std::string_view doc, std::string_view name, std::vector<std::string>& warnings)
        : doc_(doc), name_(name), scanner_(doc), warnings_(warnings) {}

    PlistValue parseDocument();

private:
    Item next();
    Item nextSkippingBlank();
    PlistValue parseElement(const Item& start);
    PlistValue parseDict(const Item& start);
    PlistValue parseArray(const Item& start);
    std::string readText(const Item& start);
    PlistValue parseInteger(const Item& start);
    PlistValue parseReal(const Item& start);
    PlistValue parseBool(const Item& start, bool value);
    PlistValue parseData(const Item& start);
    PlistValue parseDate(const Item& start);
    void enterContainer(const Item& start);
    void warn(size_t offset, const std::string& message);

    std::string_view doc_;
    std::string_view name_;
    Scanner scanner_;
    std::vector<std::string>& warnings_;
    size_t elements_ = 0;
    int depth_ = 0;
};

Item PlistParser::next() {
    Item item = scanner_.next();
    if (item.kind == Item::Kind::Start && ++elements_ > kPlistMaxElements) {
        Scanner::fail(item.offset, "more than " + std::to_string(kPlistMaxElements) + " elements; refused");
    }
    return item;
}

Item PlistParser::nextSkippingBlank() {
    for (;;) {
        Item item = next();
        if (item.kind != Item::Kind::Text || !item.blank()) return item;
    }
}

void PlistParser::warn(size_t offset, const std::string& message) {
    warnings_.push_back(std::string(name_) + ": " + placeText(doc_, offset) + ": " + message);
}

PlistValue PlistParser::parseDocument() {
    scanner_.skipProlog();
    Item root = nextSkippingBlank();
    PlistValue value;
    if (root.isStart("plist")) {
        if (root.selfClosing) Scanner::fail(root.offset, "<plist/> is empty; expected one object inside it");
        Item first = nextSkippingBlank();
        if (first.isEnd("plist"))
            Scanner::fail(first.offset, "<plist> is empty; expected one object inside it");
        if (first.kind != Item::Kind::Start) {
            Scanner::fail(first.offset, "expected an object inside <plist>, found " + describe(first));
        }
        value = parseElement(first);
        Item close = nextSkippingBlank();
        if (!close.isEnd("plist")) {
            std::string what = close.kind == Item::Kind::Start ? " (a <plist> holds exactly one object)" : "";
            Scanner::fail(close.offset, "expected </plist>, found " + describe(close) + what);
        }
    } else if (root.isStart("dict") || root.isStart("array")) {
        value = parseElement(root);
    } else {
        Scanner::fail(root.offset, "expected <plist>, <dict> or <array>, found " + describe(root));
    }
    Item trailing = nextSkippingBlank();
    if (trailing.kind != Item::Kind::Eof) {
        Scanner::fail(trailing.offset,
                      "expected the end of the file after the property list, found " + describe(trailing));
    }
    return value;
}

PlistValue PlistParser::parseElement(const Item& start) {
    const std::string& n = start.text;
    if (n == "dict") return parseDict(start);
    if (n == "array") return parseArray(start);
    if (n == "string") return PlistValue(readText(start));
    if (n == "integer") return parseInteger(start);
    if (n == "real") return parseReal(start);
    if (n == "true") return parseBool(start, true);
    if (n == "false") return parseBool(start, false);
    if (n == "data") return parseData(start);
    if (n == "date") return parseDate(start);
    if (n == "key") Scanner::fail(start.offset, "<key> outside a <dict>; expected a value");
    Scanner::fail(start.offset,
                  "unknown element <" + n +
                      ">; expected dict, array, string, integer, real, true, false, data or date");
}

void PlistParser::enterContainer(const Item& start) {
    if (++depth_ > kPlistMaxDepth) {
        Scanner::fail(start.offset,
                      "more than " + std::to_string(kPlistMaxDepth) + " nested dict/array levels; refused");
    }
}

PlistValue PlistParser::parseDict(const Item& start) {
    enterContainer(start);
    PlistDict dict;
    while (!start.selfClosing) {
        Item item = nextSkippingBlank();
        if (item.isEnd("dict")) break;
        if (!item.isStart("key")) {
            std::string why = item.kind == Item::Kind::Start ? " (a value without its <key>)" : "";
            Scanner::fail(item.offset, "expected <key> or </dict>, found " + describe(item) + why);
        }
        std::string key = readText(item);
        Item valueStart = nextSkippingBlank();
        if (valueStart.kind != Item::Kind::Start || valueStart.text == "key") {
            Scanner::fail(valueStart.offset, "<key> \"" + key + "\" has no value; expected a value, found " +
                                                 describe(valueStart));
        }
        PlistValue value = parseElement(valueStart);
        auto [it, inserted] = dict.try_emplace(std::move(key));
        if (!inserted)
            warn(item.offset,
                 "key \"" + it->first + "\" appears twice in one <dict>; the last value is kept");
        it->second = std::move(value);
    }
    --depth_;
    return PlistValue(std::move(dict));
}

PlistValue PlistParser::parseArray(const Item& start) {
    enterContainer(start);
    PlistArray array;
    while (!start.selfClosing) {
        Item item = nextSkippingBlank();
        if (item.isEnd("array")) break;
        if (item.kind != Item::Kind::Start) {
            Scanner::fail(item.offset, "expected a value or </array>, found " + describe(item));
        }
        array.push_back(parseElement(item));
    }
    --depth_;
    return PlistValue(std::move(array));
}

std::string PlistParser::readText(const Item& start) {
    std::string text;
    if (start.selfClosing) return text;
    for (;;) {
        Item item = next();
        if (item.kind == Item::Kind::Text) {
            text += item.text;
        } else if (item.isEnd(start.text)) {
            return text;
        } else {
            std::string expected = "</" + start.text + ">";
            if (item.kind == Item::Kind::Start) expected = "text or " + expected;
            Scanner::fail(item.offset, "expected " + expected + ", found " + describe(item));
        }
    }
}

PlistValue PlistParser::parseInteger(const Item& start) {
    std::string raw = readText(start);
    std::string_view s = trimSpace(raw);
    if (s.empty()) {
        warn(start.offset, "empty <integer> read as 0");
        return PlistValue(int64_t{0});
    }
    if (looksLikeInteger(s)) {
        std::string_view digits = s[0] == '+' ? s.substr(1) : s;
        int64_t v = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
        if (ec != std::errc() || end != digits.data() + digits.size()) {
            Scanner::fail(start.offset, "<integer> \"" + std::string(s) + "\" is out of range");
        }
        return PlistValue(v);
    }
    if (looksLikeReal(s)) {
        warn(start.offset, "<integer> \"" + std::string(s) + "\" holds a real number; read as a real");
        return PlistValue(realFromText(s, start.offset));
    }
    Scanner::fail(start.offset,
                  "bad <integer> text \"" + std::string(s) + "\"; expected digits with an optional sign");
}

PlistValue PlistParser::parseReal(const Item& start) {
    std::string raw = readText(start);
    std::string_view s = trimSpace(raw);
    if (s.empty()) {
        warn(start.offset, "empty <real> read as 0");
        return PlistValue(0.0);
    }
    if (!looksLikeReal(s)) {
        Scanner::fail(start.offset,
                      "bad <real> text \"" + std::string(s) + "\"; expected a number such as -1.5E3");
    }
    return PlistValue(realFromText(s, start.offset));
}

PlistValue PlistParser::parseBool(const Item& start, bool value) {
    std::string raw = readText(start);
    if (!trimSpace(raw).empty()) {
        Scanner::fail(start.offset, "<" + start.text + "> must be empty; expected <" + start.text + "/>");
    }
    return PlistValue(value);
}

PlistValue PlistParser::parseData(const Item& start) {
    std::optional<std::vector<uint8_t>> bytes = decodeBase64(readText(start));
    if (!bytes) Scanner::fail(start.offset, "<data> is not valid base64");
    return PlistValue(std::move(*bytes));
}

PlistValue PlistParser::parseDate(const Item& start) {
    std::string raw = readText(start);
    std::string_view s = trimSpace(raw);
    std::optional<int64_t> seconds = parseDateText(s);
    if (!seconds) {
        Scanner::fail(start.offset,
                      "bad <date> text \"" + std::string(s) + "\"; expected YYYY-MM-DDTHH:MM:SSZ");
    }
    return PlistValue::date(*seconds);
}

// Refuses, by their first bytes, the encodings that are no XML property list.
std::string refusedEncoding(std::string_view bytes) {
    if (bytes.starts_with("bplist")) return "binary property list is not supported; convert it to XML";
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        return "UTF-16 is not supported; the file must be UTF-8";
    }
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    size_t first = bytes.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return "the file is empty; expected an XML property list";
    if (bytes[first] != '<') return "not an XML property list";
    return {};
}

} // namespace

PlistResult parsePlist(std::string_view bytes, std::string_view name) {
    PlistResult result;
    const std::string prefix = std::string(name) + ": ";
    if (bytes.size() > kPlistMaxBytes) {
        result.error =
            prefix + "file is larger than 16 MiB (" + std::to_string(bytes.size()) + " bytes); refused";
        return result;
    }
    if (std::string refused = refusedEncoding(bytes); !refused.empty()) {
        result.error = prefix + refused;
        return result;
    }
    if (size_t bad = firstBadUtf8(bytes); bad != std::string_view::npos) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned char>(bytes[bad]));
        result.error =
            prefix + placeText(bytes, bad) + ": invalid UTF-8 byte " + hex + "; the file must be UTF-8";
        return result;
    }
    try {
        PlistParser parser(bytes, name, result.warnings);
        result.root = std::make_unique<PlistValue>(parser.parseDocument());
    } catch (const xml::Error& e) {
        result.error = prefix + placeText(bytes, e.offset) + ": " + e.message;
    } catch (const std::bad_alloc&) {
        result.error = prefix + "out of memory while reading the property list";
    }
    return result;
}

PlistResult readPlistFile(const std::string& path) {
    PlistResult result;
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) {
        result.missing = true;
        result.error = path + ": file not found";
        return result;
    }
    if (!std::filesystem::is_regular_file(status)) {
        result.error = path + ": not a regular file";
        return result;
    }
    // The size is checked before anything is read, so that a huge file is never held in memory.
    uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) size = 0;
    if (size > kPlistMaxBytes) {
        result.error = path + ": file is larger than 16 MiB (" + std::to_string(size) + " bytes); refused";
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.error = path + ": cannot be opened for reading";
        return result;
    }
    std::string bytes(static_cast<size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad() || static_cast<size_t>(in.gcount()) != bytes.size()) {
        result.error = path + ": read error";
        return result;
    }
    return parsePlist(bytes, path);
}

} // namespace eng
