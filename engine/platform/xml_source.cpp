/*
 * Parses a document with pugixml inside a private copy of its bytes, then answers questions about
 * the resulting nodes in terms of the file: their text, their offsets and where their tags end.
 * Names and values point into that copy, so subtracting its start gives a file offset. Parsing in
 * place writes terminators into the copy, which is why searches for markup go to the unmodified
 * bytes. The tree does not record end tags, so those are found again by walking up from the
 * deepest last node. A parse failure is stored as an Error by the constructor, while the check
 * methods and the entity decoding throw theirs.
 */
#include "engine/platform/xml_source.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace eng::xml {
namespace {

// Fragment mode keeps text outside the root element, so that trailing junk is seen and refused. No
// escapes and no end-of-line conversion: every value stays the file's own bytes, at its own offset.
constexpr unsigned kParseOptions = pugi::parse_fragment | pugi::parse_cdata | pugi::parse_declaration |
                                   pugi::parse_doctype | pugi::parse_ws_pcdata;

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Characters XML allows at all; a reference to anything else is an error.
bool isXmlChar(uint32_t cp) {
    return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
           (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF);
}

// Expects a code point already accepted by isXmlChar. For U+00E9 the top bits give C3 and the low
// six bits give A9.
void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// At most 8 digits are taken, leading zeros included. On failure cp may hold a partial value.
bool parseCodePoint(std::string_view digits, int base, uint32_t& cp) {
    if (digits.empty() || digits.size() > 8) return false;
    cp = 0;
    for (char c : digits) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return false;
        cp = cp * base + d;
        // Tested at every digit so that the product cannot overflow: hexadecimal 110000 is refused
        // at its last digit.
        if (cp > 0x10FFFF) return false;
    }
    return true;
}

// Appends the entity at raw[i] (an '&') and returns the index just past it.
size_t appendEntity(std::string_view raw, size_t i, size_t offset, std::string& out) {
    size_t semi = raw.find(';', i);
    // The limit stops a stray '&' from swallowing text up to some distant ';'.
    if (semi == std::string_view::npos || semi - i > 12) {
        fail(offset + i, "'&' must start an entity such as &amp; (expected ';' soon after it)");
    }
    std::string_view ref = raw.substr(i + 1, semi - i - 1);
    if (ref == "lt")
        out += '<';
    else if (ref == "gt")
        out += '>';
    else if (ref == "amp")
        out += '&';
    else if (ref == "quot")
        out += '"';
    else if (ref == "apos")
        out += '\'';
    else if (ref.starts_with('#')) {
        uint32_t cp = 0;
        bool hex = ref.size() > 1 && ref[1] == 'x';
        // Digits start after "#" or "#x". The second test refuses numbers that parse but name no
        // XML character, such as 0 or a surrogate.
        if (!parseCodePoint(ref.substr(hex ? 2 : 1), hex ? 16 : 10, cp) || !isXmlChar(cp)) {
            fail(offset + i, "bad character reference \"&" + std::string(ref) + ";\"");
        }
        appendUtf8(out, cp);
    } else {
        fail(offset + i, "unknown entity \"&" + std::string(ref) +
                             ";\"; only &lt; &gt; &amp; &quot; &apos; and numeric references are allowed");
    }
    // For "a&lt;b" with i = 1 the ';' is at 4, so decoding goes on at 5, the 'b'.
    return semi + 1;
}

// The file's bytes with their entities decoded; `offset` is where `raw` starts in the file.
std::string decodeEntities(std::string_view raw, size_t offset) {
    std::string out;
    out.reserve(raw.size());
    size_t i = 0;
    while (i < raw.size()) {
        size_t amp = raw.find('&', i);
        // With no '&' left, amp is npos and the length is huge; substr cuts it to the rest of the
        // text, which must be appended before the loop ends.
        out.append(raw.substr(i, amp - i));
        if (amp == std::string_view::npos) break;
        i = appendEntity(raw, amp, offset, out);
    }
    return out;
}

// Only ASCII letters change, whatever the locale.
std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
    return out;
}

// The first `wanted` in `s` outside a quoted string, or npos.
size_t findUnquoted(std::string_view s, char wanted) {
    // The open quote character, or 0 outside quotes. The other kind of quote inside a string is
    // plain text, and a quote that is not closed hides the rest.
    char quote = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == wanted) {
            return i;
        }
    }
    return std::string_view::npos;
}

// Looks at the direct children of the document alone, which is enough to tell whether a root
// element has been started.
bool hasTopLevelElement(pugi::xml_node doc) {
    for (pugi::xml_node n : doc.children())
        if (n.type() == pugi::node_element) return true;
    return false;
}

} // namespace

void fail(size_t offset, std::string message) {
    throw Error{offset, std::move(message)};
}

Source::Source(std::string_view bytes) : bytes_(bytes), buffer_(bytes) {
    // The library reads up to a terminating NUL of its own; a byte-order mark is no content.
    buffer_.push_back('\0');
    // The mark is skipped for the parser but stays in the buffer, so a pointer's distance from the
    // buffer's start is still its offset in the file.
    size_t skip = bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    pugi::xml_parse_result result = doc_.load_buffer_inplace(buffer_.data() + skip, buffer_.size() - skip,
                                                             kParseOptions, pugi::encoding_utf8);
    // Must follow the load: telling the causes apart uses the part of the tree that was built
    // before the parser stopped.
    parseError_ = describeParseError(result);
}

// Turns a pointer from the tree into a file offset. pugixml returns a static empty string for a
// missing name or value, which lies outside the buffer and gets the fallback. The buffer must not
// be reallocated while nodes are in use.
size_t Source::offsetOf(const char* inBuffer, size_t fallback) const {
    if (inBuffer < buffer_.data() || inBuffer >= buffer_.data() + buffer_.size()) return fallback;
    return static_cast<size_t>(inBuffer - buffer_.data());
}

size_t Source::offsetOf(pugi::xml_node node) const {
    // Only an empty value may live outside the buffer; it is then placed at its element.
    pugi::xml_node parent = node.parent();
    // A name starts one byte after its '<', hence the - 1. The inner fallback of 1 makes the
    // result 0, not a wrapped-around huge number, when the name is not in the buffer.
    size_t fallback = parent.type() == pugi::node_element ? offsetOf(parent.name(), 1) - 1 : 0;
    switch (node.type()) {
    case pugi::node_element:
        // The amount added to the fallback here and below cancels the subtraction, so a node
        // without a position of its own lands exactly on its parent element.
        return offsetOf(node.name(), fallback + 1) - 1;
    case pugi::node_cdata:
        return offsetOf(node.value(), fallback + 9) - 9; // past "<![CDATA["
    case pugi::node_declaration:
        return offsetOf(node.name(), fallback + 2) - 2; // past "<?"
    case pugi::node_doctype: {
        // The space between the keyword and the value can vary in length, so the opening is
        // searched for backwards from the value.
        size_t at = bytes_.rfind("<!DOCTYPE", offsetOf(node.value(), fallback));
        return at == std::string_view::npos ? fallback : at;
    }
    default:
        return offsetOf(node.value(), fallback);
    }
}

// Throws Error for a bad entity, placed by the node's own offset. CDATA is returned as it stands
// because '&' is an ordinary character there.
std::string Source::text(pugi::xml_node node) const {
    std::string_view raw = node.value();
    if (node.type() == pugi::node_cdata) return std::string(raw);
    return decodeEntities(raw, offsetOf(node));
}

bool Source::blank(pugi::xml_node node) const {
    std::string_view raw = node.value();
    return std::all_of(raw.begin(), raw.end(), isSpace);
}

bool Source::selfClosing(pugi::xml_node element) const {
    // An element with children has a separate end tag, so the bytes need no search.
    if (element.first_child()) return false;
    // The start tag is well formed by now: its '>' is the first one past any quoted attribute value.
    size_t from = offsetOf(element) + 1 + std::strlen(element.name());
    size_t close = findUnquoted(bytes_.substr(std::min(from, bytes_.size())), '>');
    // For "<a/>" at offset 0, from is 2 and '>' is found 1 further on, so the byte tested is at 2,
    // the '/'. For "<a>" it is the last letter of the name.
    return close != std::string_view::npos && bytes_[from + close - 1] == '/';
}

// Where the file goes on after the deepest last node below `node` (itself when it has no children).
size_t Source::pastDeepestLast(pugi::xml_node& node) const {
    while (node.last_child()) node = node.last_child();
    size_t at = offsetOf(node);
    // The value was parsed without escapes or line-end conversion, so its length in memory equals
    // its length in the file.
    if (node.type() == pugi::node_pcdata) return at + std::strlen(node.value());
    // 9 and 3 are the lengths of "<![CDATA[" and "]]>". Skipping the whole section matters because
    // its content may hold text that looks like an end tag.
    if (node.type() == pugi::node_cdata) return at + 9 + std::strlen(node.value()) + 3;
    return at + 1;
}

// Matched from the bottom up: each element's end tag is the first one with its name after its content.
size_t Source::endTagOffset(pugi::xml_node element) const {
    pugi::xml_node node = element;
    size_t from = pastDeepestLast(node);
    // Text, CDATA and self-closing elements have no end tag to find, so the climb starts at their
    // parent.
    if (node.type() != pugi::node_element || selfClosing(node)) node = node.parent();
    for (;;) {
        size_t at = bytes_.find("</" + std::string(node.name()), from);
        if (at == std::string_view::npos || node == element)
            return at == std::string_view::npos ? bytes_.size() : at;
        from = at + 1;
        node = node.parent();
    }
}

// Finds the deepest element still open at `before` by climbing the last branch and pairing each
// element with its end tag. In "<a><b></b>" with before = 10, b is closed at 6 and a has no end
// tag, so a is returned. A null node means that nothing is open.
pugi::xml_node Source::innermostOpen(size_t before) const {
    pugi::xml_node node = doc_;
    size_t from = pastDeepestLast(node);
    if (node.type() != pugi::node_element || selfClosing(node)) node = node.parent();
    for (; node && node != doc_; node = node.parent()) {
        size_t at = bytes_.find("</" + std::string(node.name()), from);
        // An end tag at or past the trouble spot has not closed the element yet at that point.
        if (at == std::string_view::npos || at >= before) return node;
        from = at + 1;
    }
    return {};
}

// Gives the form used in messages. For a text node the entities are decoded first, so a bad one
// throws from here.
std::string Source::describe(pugi::xml_node node) const {
    if (node.type() == pugi::node_element)
        return "<" + std::string(node.name()) + (selfClosing(node) ? "/>" : ">");
    std::string all = text(node);
    std::string shown = all.substr(0, 24);
    for (char& c : shown)
        if (isSpace(c)) c = ' ';
    return "text \"" + shown + (all.size() > 24 ? "...\"" : "\"");
}

void Source::checkDeclaration(pugi::xml_node declaration) const {
    checkAttributes(declaration);
    pugi::xml_attribute encoding = declaration.attribute("encoding");
    // Without an encoding the declaration passes, as XML then defaults to UTF-8.
    if (!encoding) return;
    std::string l = lower(encoding.value());
    if (l != "utf-8" && l != "utf8") {
        fail(offsetOf(declaration),
             "encoding \"" + std::string(encoding.value()) + "\" is not supported; the file must be UTF-8");
    }
}

void Source::checkDoctype(pugi::xml_node doctype) const {
    // A '[' inside a quoted identifier is harmless and is skipped. The index is relative to the
    // doctype's value, so the value's own offset is added for the message.
    size_t open = findUnquoted(doctype.value(), '[');
    if (open != std::string_view::npos) {
        fail(offsetOf(doctype.value(), offsetOf(doctype)) + open,
             "a DOCTYPE with an internal subset is not allowed; expected '>'");
    }
}

// pugixml lets '<' and malformed entities through in attribute values, so they are refused here.
void Source::checkAttributes(pugi::xml_node element) const {
    for (pugi::xml_attribute a : element.attributes()) {
        std::string_view value = a.value();
        size_t at = offsetOf(a.value(), offsetOf(element));
        if (size_t lt = value.find('<'); lt != std::string_view::npos)
            fail(at + lt, "'<' inside an attribute value; expected the closing quote");
        // The decoded text is dropped; the call is made for the error it throws on a bad entity.
        decodeEntities(value, at);
    }
}

// The library reports where it gave up; a message points at where the broken piece begins.
size_t Source::startOf(std::string_view opening, size_t at) const {
    // Searches backwards from `at` for the nearest opening, and keeps `at` itself if there is
    // none.
    size_t start = bytes_.rfind(opening, std::min(at, bytes_.size()));
    return start == std::string_view::npos ? at : start;
}

// The library names a status and a byte; the message says what is wrong there in the file's terms.
std::optional<Error> Source::describeParseError(const pugi::xml_parse_result& result) const {
    // A negative offset is raised to 0 so that the cast cannot turn it into a huge position.
    auto at = static_cast<size_t>(std::max<ptrdiff_t>(result.offset, 0));
    switch (result.status) {
    case pugi::status_ok:
        return std::nullopt;
    case pugi::status_unrecognized_tag:
        return Error{at, "unexpected markup after '<'; expected an element, a comment or CDATA"};
    case pugi::status_bad_pi:
        return Error{at, "bad processing instruction; expected \"?>\" (an XML declaration belongs at the "
                         "top of the file)"};
    case pugi::status_bad_comment:
        return Error{startOf("<!--", at), "comment is not closed; expected \"-->\""};
    case pugi::status_bad_cdata:
        return Error{startOf("<![CDATA[", at), "CDATA section is not closed; expected \"]]>\""};
    case pugi::status_bad_doctype:
        // One status covers both a misplaced and an unclosed DOCTYPE; an element already in the
        // tree tells them apart.
        if (hasTopLevelElement(doc_)) return Error{at, "a DOCTYPE is only allowed before the root element"};
        return Error{at, "DOCTYPE is not closed; expected '>'"};
    case pugi::status_bad_start_element: {
        size_t lt = startOf("<", at);
        // With no delimiter left the search gives npos, which is cut to the file's size, so a name
        // broken off by the end of the file is still shown.
        size_t nameEnd = std::min(bytes_.find_first_of("/> \t\r\n", lt + 1), bytes_.size());
        std::string tag = "tag " + std::string(bytes_.substr(lt, nameEnd - lt)) + ">";
        // Stopping at the last byte or beyond means that the input ran out inside the tag;
        // stopping earlier means that something in it is malformed.
        if (at + 1 >= bytes_.size()) return Error{lt, tag + " is not closed; expected '>'"};
        return Error{lt, tag + " is broken; expected '>' or '/>'"};
    }
    case pugi::status_bad_attribute:
        return Error{at, "bad attribute in a start tag; expected name=\"value\""};
    case pugi::status_bad_end_element:
        return Error{at, "an end tag is broken; expected '>' after its name"};
    case pugi::status_end_element_mismatch: {
        // At an end tag the offset is its name; otherwise the file stopped with elements still open.
        size_t tag = bytes_.size();
        std::string found = "end of file";
        // Testing at >= 2 first keeps the subtraction from wrapping. For "<dict></array>" the
        // offset is 8, so tag becomes 6 and the message reads: expected <key> or </dict>, found
        // </array>.
        if (at >= 2 && at < bytes_.size() && bytes_.substr(at - 2, 2) == "</") {
            tag = at - 2;
            found = "</" + std::string(bytes_.substr(at, bytes_.find_first_of("> \t\r\n", at) - at)) + ">";
        }
        pugi::xml_node open = innermostOpen(tag);
        // With no element open, the end tag has nothing to close, so no expectation can be named.
        if (!open) return Error{tag, "unexpected " + found};
        std::string name = open.name();
        std::string expected = name == "array"  ? "a value or </array>"
                               : name == "dict" ? "<key> or </dict>"
                                                : "</" + name + ">";
        return Error{tag, "expected " + expected + ", found " + found};
    }
    case pugi::status_out_of_memory:
        return Error{0, "out of memory while reading the property list"};
    default:
        // Statuses without a wording of their own use the library's description.
        return Error{at, result.description()};
    }
}

} // namespace eng::xml
