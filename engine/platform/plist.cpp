/*
 * Turns the text of an XML property list into a tree of PlistValue, or into one error line that
 * begins with the file's name. readPlistFile checks and loads the file; parsePlist refuses bad
 * sizes, encodings and bytes, has xml::Source build the nodes, checks the limits, and then lets
 * PlistParser walk the nodes recursively. That order matters, because the recursion has no depth
 * check of its own. Errors found in the walk leave through xml::fail for parsePlist's catch, while
 * warnings collect in the result and do not stop the reading.
 */
#include "engine/platform/plist.h"

#include "engine/platform/real_text.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <optional>
#include <system_error>

#include "engine/platform/base64.h"
#include "engine/platform/xml_source.h"

namespace eng {
namespace {

// A position for messages, counted from 1. The column counts bytes, not characters, so a two-byte
// letter moves it by 2.
struct Place {
    size_t line = 1;
    size_t column = 1;
};

Place placeOf(std::string_view doc, size_t offset) {
    Place p;
    // An offset past the end is taken as the end, so an error at the end of the file still has a
    // place.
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
        // The lead byte gives the length. 0 marks bytes that cannot lead: stray continuation bytes
        // 80 to BF, C0 and C1, which would only start overlong forms, and F5 upward.
        size_t len = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
        // A sequence cut off by the end of the text is reported at its lead byte, and the reads
        // below stay inside the text.
        if (len == 0 || i + len > s.size()) return i;
        auto c1 = static_cast<unsigned char>(s[i + 1]);
        // Overlong forms, surrogates and code points past U+10FFFF are refused by the second byte.
        unsigned char lo = c == 0xE0 ? 0xA0 : c == 0xF0 ? 0x90 : 0x80;
        // ED A0 80 would be the surrogate U+D800, so after ED the second byte stops at 9F; F4 90
        // would begin U+110000, so after F4 it stops at 8F.
        unsigned char hi = c == 0xED ? 0x9F : c == 0xF4 ? 0x8F : 0xBF;
        if (c1 < lo || c1 > hi) return i;
        for (size_t k = 2; k < len; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return i;
        }
        i += len;
    }
    return std::string_view::npos;
}

// Returns a view into the caller's text, so the string behind it must outlive the result; the
// parse functions keep it in a local `raw`.
std::string_view trimSpace(std::string_view s) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

bool isDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Checks the shape and not the range: a number of forty digits passes here and is refused when
// converted.
bool looksLikeInteger(std::string_view s) {
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) s.remove_prefix(1);
    return isDigits(s);
}

// [+-]?(digits(.digits*)?|.digits)([eE][+-]?digits)?
bool looksLikeReal(std::string_view s) {
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) s.remove_prefix(1);
    size_t e = s.find_first_of("eE");
    // With no exponent e is npos, and substr(0, npos) takes the whole text; the same holds for the
    // dot below.
    std::string_view mantissa = s.substr(0, e);
    size_t dot = mantissa.find('.');
    std::string_view whole = mantissa.substr(0, dot);
    std::string_view fraction = dot == std::string_view::npos ? std::string_view() : mantissa.substr(dot + 1);
    // Refuses "", "." and "e5", while "5." and ".5" pass because one side has digits.
    if (whole.empty() && fraction.empty()) return false;
    if (!whole.empty() && !isDigits(whole)) return false;
    if (!fraction.empty() && !isDigits(fraction)) return false;
    if (whole.empty() && dot == std::string_view::npos) return false;
    if (e == std::string_view::npos) return true;
    std::string_view exponent = s.substr(e + 1);
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) exponent.remove_prefix(1);
    // An empty exponent is no run of digits, so "1e" and "1e+" are refused.
    return isDigits(exponent);
}

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last in its year.
    y -= m <= 2;
    // Division rounds toward zero, so 399 is taken off a negative year first to round down: year
    // -1 falls in era -1, as its year 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year: 1 March gives 0 and 1 January gives (153 * 10 + 2) / 5 = 306.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days. For 1970-01-01 the era is 4 and doe is 135080, so
    // 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

bool isLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// YYYY-MM-DDTHH:MM:SSZ, where the smaller units at the end may be missing.
std::optional<int64_t> parseDateText(std::string_view s) {
    // Units left out keep these starting values, so "2024-05" means the first of May at midnight.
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
        // After a separator at the very end this view is empty, and the width test refuses it;
        // "2024-5" fails the same way, as two digits are needed.
        std::string_view digits = s.substr(i, widths[count]);
        if (digits.size() != widths[count] || !isDigits(digits)) return std::nullopt;
        std::from_chars(digits.data(), digits.data() + digits.size(), parts[count]);
        i += widths[count];
    }
    // Empty text or a lone "Z" has no year.
    if (count == 0) return std::nullopt;
    if (i < s.size() && s[i] == 'Z') ++i;
    if (i != s.size()) return std::nullopt;
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int month = parts[1];
    if (month < 1 || month > 12) return std::nullopt;
    int monthDays = kDays[month - 1] + (month == 2 && isLeap(parts[0]) ? 1 : 0);
    // Second 60 is let through for leap seconds and counts into the next minute: 23:59:60 gives
    // the same value as the next midnight.
    if (parts[2] < 1 || parts[2] > monthDays || parts[3] > 23 || parts[4] > 59 || parts[5] > 60) {
        return std::nullopt;
    }
    int64_t days = daysFromCivil(parts[0], static_cast<unsigned>(month), static_cast<unsigned>(parts[2]));
    // For 2001-01-01T00:00:00Z the day count is 11323, which gives 978307200 seconds.
    return days * 86400 + parts[3] * 3600 + parts[4] * 60 + parts[5];
}

// The value of text that has the shape of a real; a magnitude too large for a double is an error, one
// too small reads as 0.
double realFromText(std::string_view s, size_t offset) {
    // Reads s[0], so the text must not be empty; both callers have checked it with looksLikeReal.
    std::string_view t = s[0] == '+' ? s.substr(1) : s;
    double v = 0;
    auto [end, ec] = realFromChars(t.data(), t.data() + t.size(), v);
    // The range error stands for both too large and too small, and the sign of the exponent tells
    // them apart: "1e-999" reads as 0, "-1e-999" as -0.0, and "1e999" is an error.
    if (ec == std::errc::result_out_of_range) {
        size_t e = t.find_first_of("eE");
        if (e != std::string_view::npos && e + 1 < t.size() && t[e + 1] == '-')
            return t[0] == '-' ? -0.0 : 0.0;
        xml::fail(offset, "<real> \"" + std::string(s) + "\" is out of range");
    }
    if (ec != std::errc() || end != t.data() + t.size()) {
        xml::fail(offset, "bad <real> text \"" + std::string(s) + "\"");
    }
    return v;
}

// The first limit a document breaks, in file order: too many elements, or dict/array nested too deep.
// It walks by the nodes' own links, so even a million open elements cost no stack.
std::optional<xml::Error> firstBrokenLimit(const xml::Source& source) {
    auto isContainer = [](pugi::xml_node n) {
        return n.type() == pugi::node_element &&
               (std::strcmp(n.name(), "dict") == 0 || std::strcmp(n.name(), "array") == 0);
    };
    size_t elements = 0;
    int depth = 0;
    pugi::xml_node top = source.top();
    pugi::xml_node node = top.first_child();
    while (node) {
        // A node is counted when first reached, on the way down, so the first one past the limit
        // is the earliest in the file.
        if (node.type() == pugi::node_element && ++elements > kPlistMaxElements) {
            return xml::Error{source.offsetOf(node),
                              "more than " + std::to_string(kPlistMaxElements) + " elements; refused"};
        }
        // Raised on entering a container and lowered on leaving it: below for one without
        // children, in the climb for the others.
        if (isContainer(node) && ++depth > kPlistMaxDepth) {
            return xml::Error{source.offsetOf(node), "more than " + std::to_string(kPlistMaxDepth) +
                                                         " nested dict/array levels; refused"};
        }
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        if (isContainer(node)) --depth;
        // Climbs until a node has a next sibling. At a child of the top it stops, and when that
        // has no sibling either, the null node ends the outer loop. For an array holding one empty
        // dict the depth goes 1, 2, 1, 0.
        while (!node.next_sibling() && node.parent() != top) {
            node = node.parent();
            if (isContainer(node)) --depth;
        }
        node = node.next_sibling();
    }
    return std::nullopt;
}

bool isText(pugi::xml_node n) {
    return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata;
}

bool isElement(pugi::xml_node n, const char* name) {
    return n.type() == pugi::node_element && std::strcmp(n.name(), name) == 0;
}

// Recursive descent over the finished node tree, one function per kind of element. It holds
// references and views, so the source, the document, the name and the warnings list must outlive
// it. The depth of its recursion is bounded by firstBrokenLimit, which has to run first.
class PlistParser {
public:
    PlistParser(const xml::Source& source, std::string_view doc, std::string_view name,
                std::vector<std::string>& warnings)
        : source_(source), doc_(doc), name_(name), warnings_(warnings) {}

    PlistValue parseDocument();

private:
    // The next child that matters: blank text between elements is layout, not content.
    pugi::xml_node nextSkippingBlank(pugi::xml_node after, pugi::xml_node parent) const;
    PlistValue parseRoot(pugi::xml_node root);
    PlistValue parseElement(pugi::xml_node element);
    PlistValue parseDict(pugi::xml_node element);
    PlistValue parseArray(pugi::xml_node element);
    std::string readText(pugi::xml_node element);
    PlistValue parseInteger(pugi::xml_node element);
    PlistValue parseReal(pugi::xml_node element);
    PlistValue parseBool(pugi::xml_node element, bool value);
    PlistValue parseData(pugi::xml_node element);
    PlistValue parseDate(pugi::xml_node element);
    void warn(size_t offset, const std::string& message);
    size_t at(pugi::xml_node node) const { return source_.offsetOf(node); }

    const xml::Source& source_;
    std::string_view doc_;
    std::string_view name_;
    std::vector<std::string>& warnings_;
};

// A null `after` asks for the first child of the parent; otherwise the search goes on behind
// `after`. The result is null when no more content follows.
pugi::xml_node PlistParser::nextSkippingBlank(pugi::xml_node after, pugi::xml_node parent) const {
    pugi::xml_node n = after ? after.next_sibling() : parent.first_child();
    while (n && isText(n) && source_.blank(n)) n = n.next_sibling();
    return n;
}

void PlistParser::warn(size_t offset, const std::string& message) {
    warnings_.push_back(std::string(name_) + ": " + placeText(doc_, offset) + ": " + message);
}

// Accepts declarations, at most one DOCTYPE, which must come before the root, and exactly one root
// element. The optional also records whether the root has been read, which decides what may still
// follow.
PlistValue PlistParser::parseDocument() {
    std::optional<PlistValue> value;
    bool doctypeSeen = false;
    for (pugi::xml_node n : source_.top().children()) {
        if (n.type() == pugi::node_declaration) {
            source_.checkDeclaration(n);
        } else if (n.type() == pugi::node_doctype) {
            if (value) xml::fail(at(n), "a DOCTYPE is only allowed before the root element");
            if (doctypeSeen) xml::fail(at(n), "a second DOCTYPE; expected the root element");
            doctypeSeen = true;
            source_.checkDoctype(n);
        } else if (isText(n) && source_.blank(n)) {
            continue;
        } else if (value) {
            xml::fail(at(n),
                      "expected the end of the file after the property list, found " + source_.describe(n));
        } else if (n.type() == pugi::node_element) {
            value = parseRoot(n);
        } else {
            xml::fail(at(n), "expected <plist>, <dict> or <array>, found " + source_.describe(n));
        }
    }
    if (!value) xml::fail(doc_.size(), "expected <plist>, <dict> or <array>, found end of file");
    // Moved out of the optional, so that the finished tree is not copied.
    return std::move(*value);
}

// A bare <dict> or <array> may stand as the root without a <plist> around it; other values need
// the wrapper.
PlistValue PlistParser::parseRoot(pugi::xml_node root) {
    source_.checkAttributes(root);
    if (isElement(root, "dict") || isElement(root, "array")) return parseElement(root);
    if (!isElement(root, "plist")) {
        xml::fail(at(root), "expected <plist>, <dict> or <array>, found " + source_.describe(root));
    }
    // Handled apart from the empty pair of tags below, whose error points at the end tag; here the
    // element's own position is used.
    if (source_.selfClosing(root)) xml::fail(at(root), "<plist/> is empty; expected one object inside it");
    pugi::xml_node first = nextSkippingBlank({}, root);
    if (!first) xml::fail(source_.endTagOffset(root), "<plist> is empty; expected one object inside it");
    if (first.type() != pugi::node_element) {
        xml::fail(at(first), "expected an object inside <plist>, found " + source_.describe(first));
    }
    PlistValue value = parseElement(first);
    if (pugi::xml_node extra = nextSkippingBlank(first, root)) {
        std::string what = extra.type() == pugi::node_element ? " (a <plist> holds exactly one object)" : "";
        xml::fail(at(extra), "expected </plist>, found " + source_.describe(extra) + what);
    }
    return value;
}

// Picks the parse function by the exact, case-sensitive element name. Containers come back here
// for their contents, so attributes are checked at each level in this one place.
PlistValue PlistParser::parseElement(pugi::xml_node element) {
    source_.checkAttributes(element);
    std::string_view n = element.name();
    if (n == "dict") return parseDict(element);
    if (n == "array") return parseArray(element);
    if (n == "string") return PlistValue(readText(element));
    if (n == "integer") return parseInteger(element);
    if (n == "real") return parseReal(element);
    if (n == "true") return parseBool(element, true);
    if (n == "false") return parseBool(element, false);
    if (n == "data") return parseData(element);
    if (n == "date") return parseDate(element);
    // parseDict reads its keys itself, so a <key> that arrives here stands where a value belongs.
    if (n == "key") xml::fail(at(element), "<key> outside a <dict>; expected a value");
    xml::fail(at(element), "unknown element <" + std::string(n) +
                               ">; expected dict, array, string, integer, real, true, false, data or date");
}

PlistValue PlistParser::parseDict(pugi::xml_node element) {
    PlistDict dict;
    pugi::xml_node item = nextSkippingBlank({}, element);
    // Each round takes a key and its value. The body ends with item on the value node, so this
    // step moves on to the next key.
    for (; item; item = nextSkippingBlank(item, element)) {
        if (!isElement(item, "key")) {
            std::string why = item.type() == pugi::node_element ? " (a value without its <key>)" : "";
            xml::fail(at(item), "expected <key> or </dict>, found " + source_.describe(item) + why);
        }
        source_.checkAttributes(item);
        std::string key = readText(item);
        pugi::xml_node valueNode = nextSkippingBlank(item, element);
        if (!valueNode)
            xml::fail(source_.endTagOffset(element),
                      "<key> \"" + key + "\" has no value; expected a value, found </dict>");
        // Two keys in a row mean that the first has no value, and the error points at the second.
        if (valueNode.type() != pugi::node_element || isElement(valueNode, "key")) {
            xml::fail(at(valueNode), "<key> \"" + key + "\" has no value; expected a value, found " +
                                         source_.describe(valueNode));
        }
        PlistValue value = parseElement(valueNode);
        // The value is parsed before the key is entered. From here on it->first is read instead of
        // key, which may have been moved from.
        auto [it, inserted] = dict.try_emplace(std::move(key));
        if (!inserted)
            warn(at(item), "key \"" + it->first + "\" appears twice in one <dict>; the last value is kept");
        // Runs for new and repeated keys alike, which is how the last value wins.
        it->second = std::move(value);
        item = valueNode;
    }
    return PlistValue(std::move(dict));
}

PlistValue PlistParser::parseArray(pugi::xml_node element) {
    PlistArray array;
    for (pugi::xml_node item = nextSkippingBlank({}, element); item;
         item = nextSkippingBlank(item, element)) {
        if (item.type() != pugi::node_element) {
            xml::fail(at(item), "expected a value or </array>, found " + source_.describe(item));
        }
        array.push_back(parseElement(item));
    }
    return PlistValue(std::move(array));
}

// Joins the text and CDATA pieces in file order without trimming, so blanks inside a <string> are
// kept; callers that want a bare number or date trim it themselves. A child element is an error.
std::string PlistParser::readText(pugi::xml_node element) {
    std::string text;
    for (pugi::xml_node n : element.children()) {
        if (!isText(n)) {
            xml::fail(at(n), "expected text or </" + std::string(element.name()) + ">, found " +
                                 source_.describe(n));
        }
        text += source_.text(n);
    }
    return text;
}
// Tries three readings in turn: empty text is 0 with a warning, digits are an int64_t, and text
// shaped like a real becomes a double with a warning. So "12" stays an integer while "1.5" and
// "1e3" become reals.
PlistValue PlistParser::parseInteger(pugi::xml_node start) {
    std::string raw = readText(start);
    std::string_view s = trimSpace(raw);
    if (s.empty()) {
        warn(at(start), "empty <integer> read as 0");
        return PlistValue(int64_t{0});
    }
    if (looksLikeInteger(s)) {
        // std::from_chars takes a minus sign but no plus.
        std::string_view digits = s[0] == '+' ? s.substr(1) : s;
        int64_t v = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
        // The shape is already known to be right, so a failure here means the number does not fit:
        // 9223372036854775808 is one too many.
        if (ec != std::errc() || end != digits.data() + digits.size()) {
            xml::fail(at(start), "<integer> \"" + std::string(s) + "\" is out of range");
        }
        return PlistValue(v);
    }
    if (looksLikeReal(s)) {
        warn(at(start), "<integer> \"" + std::string(s) + "\" holds a real number; read as a real");
        return PlistValue(realFromText(s, at(start)));
    }
    xml::fail(at(start),
              "bad <integer> text \"" + std::string(s) + "\"; expected digits with an optional sign");
}

PlistValue PlistParser::parseReal(pugi::xml_node start) {
    std::string raw = readText(start);
    std::string_view s = trimSpace(raw);
    if (s.empty()) {
        warn(at(start), "empty <real> read as 0");
        return PlistValue(0.0);
    }
    // Checked before the conversion, so spellings such as "nan", "inf" or hexadecimal are refused.
    if (!looksLikeReal(s)) {
        xml::fail(at(start), "bad <real> text \"" + std::string(s) + "\"; expected a number such as -1.5E3");
    }
    return PlistValue(realFromText(s, at(start)));
}

// The value comes from the element's name, so the content must be blank: "<true> </true>" is
// accepted, "<true>1</true>" is not.
PlistValue PlistParser::parseBool(pugi::xml_node start, bool value) {
    std::string raw = readText(start);
    if (!trimSpace(raw).empty()) {
        xml::fail(at(start), "<" + std::string(start.name()) + "> must be empty; expected <" +
                                 std::string(start.name()) + "/>");
    }
    return PlistValue(value);
}

// The error points at the start of the element, as the decoder gives no position inside the text.
PlistValue PlistParser::parseData(pugi::xml_node start) {
    std::optional<std::vector<uint8_t>> bytes = decodeBase64(readText(start));
    if (!bytes) xml::fail(at(start), "<data> is not valid base64");
    return PlistValue(std::move(*bytes));
}

PlistValue PlistParser::parseDate(pugi::xml_node start) {
    std::string raw = readText(start);
    std::string_view s = trimSpace(raw);
    std::optional<int64_t> seconds = parseDateText(s);
    if (!seconds) {
        xml::fail(at(start), "bad <date> text \"" + std::string(s) + "\"; expected YYYY-MM-DDTHH:MM:SSZ");
    }
    // Stored through the named constructor as seconds since 1970; a plain PlistValue of the same
    // number would be an integer.
    return PlistValue::date(*seconds);
}

// Refuses, by their first bytes, the encodings that are no XML property list.
std::string refusedEncoding(std::string_view bytes) {
    if (bytes.starts_with("bplist")) return "binary property list is not supported; convert it to XML";
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        return "UTF-16 is not supported; the file must be UTF-8";
    }
    // Skipped for this look only: the view is a copy, and the caller's bytes still begin with the
    // mark.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    size_t first = bytes.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return "the file is empty; expected an XML property list";
    if (bytes[first] != '<') return "not an XML property list";
    return {};
}

} // namespace

// Gives back either a root or an error text, and warnings gathered before an error stay in the
// result. The checks run from cheap to costly, so the XML library sees only text of an allowed
// size that is well-formed UTF-8 without NUL.
PlistResult parsePlist(std::string_view bytes, std::string_view name) {
    PlistResult result;
    const std::string prefix = std::string(name) + ": ";
    if (bytes.size() > kPlistMaxBytes) {
        result.error =
            prefix + "file is larger than 16 MiB (" + std::to_string(bytes.size()) + " bytes); refused";
        return result;
    }
    // Comes before the UTF-8 check, which would otherwise call the first byte of a UTF-16 mark
    // invalid instead of naming the encoding.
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
    // XML has no NUL character, and the library would take one for the end of the file.
    if (size_t nul = bytes.find('\0'); nul != std::string_view::npos) {
        result.error = prefix + placeText(bytes, nul) + ": a NUL byte; a property list is text";
        return result;
    }
    try {
        xml::Source source(bytes);
        // A broken limit before the first XML error wins, so that a bomb is named as one.
        std::optional<xml::Error> limit = firstBrokenLimit(source);
        const std::optional<xml::Error>& broken = source.parseError();
        // At equal offsets the XML error wins. With a limit broken at byte 500 and an XML error at
        // byte 900, the limit is told.
        if (broken && (!limit || limit->offset >= broken->offset)) throw *broken;
        if (limit) throw *limit;
        // Reached when the XML is sound and the limits hold, which is what makes the recursive
        // walk bounded.
        PlistParser parser(source, bytes, name, result.warnings);
        result.root = std::make_unique<PlistValue>(parser.parseDocument());
    } catch (const xml::Error& e) {
        result.error = prefix + placeText(bytes, e.offset) + ": " + e.message;
    } catch (const std::bad_alloc&) {
        result.error = prefix + "out of memory while reading the property list";
    }
    return result;
}

// Checks the path, then the size, then reads, and leaves the content to parsePlist. `missing` is
// set only for a file that is not there, so a caller can tell that from a file that is bad.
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
    // On failure file_size returns the largest uintmax_t, which would be told as an oversized
    // file; with 0 the open below still gets its chance to name the trouble.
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
    // A file that became shorter after its size was taken gives fewer bytes than asked for, and
    // counts as a read error instead of being parsed with zeros at its end.
    if (in.bad() || static_cast<size_t>(in.gcount()) != bytes.size()) {
        result.error = path + ": read error";
        return result;
    }
    // The path serves as the name, so errors from the parse start with it like those above.
    return parsePlist(bytes, path);
}

} // namespace eng
