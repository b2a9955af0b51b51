/*
 * Turns XML text into a flat run of items by moving one position forward through a view of the
 * document, whose bytes must outlive the scanner. A caller runs skipProlog first, since next
 * refuses a DOCTYPE, and then calls next until it returns Eof. The first characters at the
 * position choose the reader, which leaves the position just past what it consumed. Broken input
 * ends the scan with a thrown Error holding a byte offset. Start and end tags are not matched
 * against each other here, so pairing them is the caller's work.
 */
#include "engine/platform/xml_scanner.h"

#include <algorithm>
#include <cstdint>

namespace eng::xml {
namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Every byte from 0x80 up counts as a name character, so UTF-8 names pass whole without being
// decoded.
bool isNameStart(char c) {
    auto u = static_cast<unsigned char>(c);
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || u >= 0x80;
}

bool isNameChar(char c) {
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// Characters XML allows at all; a reference to anything else is an error.
bool isXmlChar(uint32_t cp) {
    return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
           (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF);
}

// Expects a code point that isXmlChar has accepted. The lead byte tells the length and each later
// byte carries six bits: U+20AC becomes E2 82 AC.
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

// Refuses no digits, more than 8 digits, or a digit outside the base. On failure cp may hold a
// partial value, so callers must test the result first.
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
        // Checking after each digit keeps the next multiplication within 32 bits, as 0x10FFFF * 16
        // + 15 still fits.
        if (cp > 0x10FFFF) return false;
    }
    return true;
}

// Changes ASCII letters alone, so the result does not depend on the locale.
std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
    return out;
}

} // namespace

// Empty text, such as that of an empty CDATA section, counts as blank.
bool Item::blank() const {
    return std::all_of(text.begin(), text.end(), isSpace);
}

std::string describe(const Item& item) {
    switch (item.kind) {
    case Item::Kind::Start:
        return "<" + item.text + (item.selfClosing ? "/>" : ">");
    case Item::Kind::End:
        return "</" + item.text + ">";
    case Item::Kind::Eof:
        return "end of file";
    case Item::Kind::Text:
        break;
    }
    // Messages show at most the first 24 bytes, with line breaks and tabs turned into spaces so
    // that the quoted text stays on one line.
    std::string shown = item.text.substr(0, 24);
    for (char& c : shown)
        if (isSpace(c)) c = ' ';
    return "text \"" + shown + (item.text.size() > 24 ? "...\"" : "\"");
}

// Does not return, so the code after a failed check can rely on the condition it tested.
void Scanner::fail(size_t offset, std::string message) {
    throw Error{offset, std::move(message)};
}

void Scanner::skipSpace() {
    while (pos_ < doc_.size() && isSpace(doc_[pos_])) ++pos_;
}

// Returns an empty string and leaves the position alone when no name starts here; the callers turn
// that into an error of their own.
std::string Scanner::readName() {
    size_t start = pos_;
    if (pos_ < doc_.size() && isNameStart(doc_[pos_])) {
        ++pos_;
        while (pos_ < doc_.size() && isNameChar(doc_[pos_])) ++pos_;
    }
    return std::string(doc_.substr(start, pos_ - start));
}

// Stops at the first thing that is not prolog, usually the root's '<', and leaves it for next to
// read. Running out of input is no error here; next then reports Eof.
void Scanner::skipProlog() {
    if (startsWith("\xEF\xBB\xBF")) pos_ += 3;
    bool doctypeSeen = false;
    for (;;) {
        skipSpace();
        if (startsWith("<?")) {
            skipProcessingInstruction();
        } else if (startsWith("<!--")) {
            skipComment();
        } else if (startsWith("<!DOCTYPE")) {
            if (doctypeSeen) fail(pos_, "a second DOCTYPE; expected the root element");
            doctypeSeen = true;
            skipDoctype();
        } else {
            return;
        }
    }
}

void Scanner::skipComment() {
    // The search starts past the four opening characters, so the dashes of "<!-->" cannot serve as
    // its end as well.
    size_t end = doc_.find("-->", pos_ + 4);
    if (end == std::string_view::npos) fail(pos_, "comment is not closed; expected \"-->\"");
    pos_ = end + 3;
}

void Scanner::skipProcessingInstruction() {
    size_t start = pos_;
    size_t end = doc_.find("?>", pos_ + 2);
    if (end == std::string_view::npos) fail(pos_, "processing instruction is not closed; expected \"?>\"");
    std::string_view body = doc_.substr(start + 2, end - start - 2);
    // The target must be exactly "xml": "<?xml-stylesheet ...?>" also begins with those letters
    // but is no declaration, so its content is not checked.
    if (body.starts_with("xml") && (body.size() == 3 || isSpace(body[3]))) checkDeclaredEncoding(body, start);
    pos_ = end + 2;
}

void Scanner::checkDeclaredEncoding(std::string_view declaration, size_t at) {
    size_t key = declaration.find("encoding");
    // A declaration without an encoding is accepted, as UTF-8 is XML's default.
    if (key == std::string_view::npos) return;
    // 8 is the length of "encoding"; the loop below then steps over the '=' and any space around
    // it.
    size_t i = key + 8;
    while (i < declaration.size() && (isSpace(declaration[i]) || declaration[i] == '=')) ++i;
    if (i >= declaration.size() || (declaration[i] != '"' && declaration[i] != '\'')) {
        fail(at, "bad encoding in the XML declaration; expected encoding=\"UTF-8\"");
    }
    // The value ends at the same kind of quote that opened it.
    size_t close = declaration.find(declaration[i], i + 1);
    if (close == std::string_view::npos)
        fail(at, "bad encoding in the XML declaration; expected encoding=\"UTF-8\"");
    std::string_view name = declaration.substr(i + 1, close - i - 1);
    std::string l = lower(name);
    if (l != "utf-8" && l != "utf8") {
        fail(at, "encoding \"" + std::string(name) + "\" is not supported; the file must be UTF-8");
    }
}

void Scanner::skipDoctype() {
    size_t start = pos_;
    // Holds the quote character while inside a quoted identifier, where '>' and '[' are plain text
    // and must not end or refuse the DOCTYPE.
    char quote = 0;
    for (size_t i = pos_ + 9; i < doc_.size(); ++i) {
        char c = doc_[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '[') {
            fail(i, "a DOCTYPE with an internal subset is not allowed; expected '>'");
        } else if (c == '>') {
            pos_ = i + 1;
            return;
        }
    }
    fail(start, "DOCTYPE is not closed; expected '>'");
}

// The longer openings are tested before the general "<!", which would otherwise catch comments and
// CDATA. Comments and processing instructions go round the loop without an item, so "a<!--x-->b"
// comes back as two Text items, and a caller that wants the whole value must join them.
Item Scanner::next() {
    for (;;) {
        // The position does not move at the end, so further calls return Eof again.
        if (pos_ >= doc_.size()) return Item{Item::Kind::Eof, pos_, {}, false};
        if (doc_[pos_] != '<') return readText();
        if (startsWith("<!--")) {
            skipComment();
        } else if (startsWith("<?")) {
            skipProcessingInstruction();
        } else if (startsWith("<![CDATA[")) {
            return readCData();
        } else if (startsWith("<!DOCTYPE")) {
            fail(pos_, "a DOCTYPE is only allowed before the root element");
        } else if (startsWith("<!")) {
            fail(pos_, "unexpected markup \"<!\"; expected an element, a comment or CDATA");
        } else if (startsWith("</")) {
            return readEndTag();
        } else {
            return readStartTag();
        }
    }
}

// Called on a character other than '<', so the item is not empty. Plain stretches are copied whole
// up to the next '<' or '&', and entities are decoded between them.
Item Scanner::readText() {
    Item item{Item::Kind::Text, pos_, {}, false};
    while (pos_ < doc_.size() && doc_[pos_] != '<') {
        if (doc_[pos_] == '&') {
            appendEntity(item.text);
        } else {
            size_t end = doc_.find_first_of("<&", pos_);
            if (end == std::string_view::npos) end = doc_.size();
            item.text.append(doc_.substr(pos_, end - pos_));
            pos_ = end;
        }
    }
    return item;
}

void Scanner::appendEntity(std::string& out) {
    size_t start = pos_;
    size_t semi = doc_.find(';', pos_);
    // The limit keeps a stray '&' from pairing with a ';' far away. The longest code point in
    // plain form, "&#x10FFFF;", has its ';' 9 characters after the '&'.
    if (semi == std::string_view::npos || semi - pos_ > 12) {
        fail(start, "'&' must start an entity such as &amp; (expected ';' soon after it)");
    }
    std::string_view ref = doc_.substr(pos_ + 1, semi - pos_ - 1);
    // Moved before the decoding, which is why the errors below use the saved start to point at the
    // '&'.
    pos_ = semi + 1;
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
        // "#65" is read from its second character as decimal 65, "#x41" from its third as
        // hexadecimal, and both give 'A'. "#0" parses but is refused as a character XML does not
        // allow.
        if (!parseCodePoint(ref.substr(hex ? 2 : 1), hex ? 16 : 10, cp) || !isXmlChar(cp)) {
            fail(start, "bad character reference \"&" + std::string(ref) + ";\"");
        }
        appendUtf8(out, cp);
    } else {
        fail(start, "unknown entity \"&" + std::string(ref) +
                        ";\"; only &lt; &gt; &amp; &quot; &apos; and numeric references are allowed");
    }
}

Item Scanner::readCData() {
    size_t start = pos_;
    size_t end = doc_.find("]]>", pos_ + 9);
    if (end == std::string_view::npos) fail(start, "CDATA section is not closed; expected \"]]>\"");
    pos_ = end + 3;
    // The content is copied as it stands, since '&' has no special meaning in CDATA. In
    // "<![CDATA[ab]]>" at offset 0 the end is found at 11, and 11 - 0 - 9 leaves the 2 characters
    // "ab".
    return Item{Item::Kind::Text, start, std::string(doc_.substr(start + 9, end - start - 9)), false};
}

// The item keeps the element name alone; attributes are checked for form and dropped. A
// self-closing tag yields this one item with no End after it, so a caller that counts depth must
// look at selfClosing.
Item Scanner::readStartTag() {
    Item item{Item::Kind::Start, pos_, {}, false};
    ++pos_;
    item.text = readName();
    if (item.text.empty()) fail(item.offset, "expected an element name after '<'");
    for (;;) {
        skipSpace();
        if (pos_ >= doc_.size()) fail(item.offset, "tag <" + item.text + "> is not closed; expected '>'");
        if (startsWith("/>")) {
            pos_ += 2;
            item.selfClosing = true;
            return item;
        }
        if (doc_[pos_] == '>') {
            ++pos_;
            return item;
        }
        readAttribute();
    }
}

void Scanner::readAttribute() {
    size_t start = pos_;
    if (readName().empty()) fail(start, "expected an attribute, '>' or '/>' in the tag");
    skipSpace();
    if (pos_ >= doc_.size() || doc_[pos_] != '=') fail(pos_, "expected '=' after the attribute name");
    ++pos_;
    skipSpace();
    if (pos_ >= doc_.size() || (doc_[pos_] != '"' && doc_[pos_] != '\'')) {
        fail(pos_, "expected a quoted attribute value");
    }
    char quote = doc_[pos_++];
    // The decoded value is thrown away; decoding it is what refuses a bad entity inside an
    // attribute.
    std::string ignored;
    while (pos_ < doc_.size() && doc_[pos_] != quote) {
        if (doc_[pos_] == '<') fail(pos_, "'<' inside an attribute value; expected the closing quote");
        // The entity is consumed as a unit, so a quote written as &quot; does not end the value.
        if (doc_[pos_] == '&')
            appendEntity(ignored);
        else
            ++pos_;
    }
    if (pos_ >= doc_.size()) fail(start, "attribute value is not closed; expected a closing quote");
    ++pos_;
}

Item Scanner::readEndTag() {
    Item item{Item::Kind::End, pos_, {}, false};
    pos_ += 2;
    item.text = readName();
    if (item.text.empty()) fail(item.offset, "expected an element name after '</'");
    // Space is allowed between the name and '>', but not between "</" and the name.
    skipSpace();
    if (pos_ >= doc_.size() || doc_[pos_] != '>') fail(pos_, "expected '>' to close </" + item.text + ">");
    ++pos_;
    return item;
}

} // namespace eng::xml
