#pragma once
// A small, strict XML scanner for property lists: elements, text, CDATA, the predefined and numeric
// entities. It expands nothing from a DTD and reads no external file, so a hostile file can only be
// refused, never make the reader fetch or grow without bound.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng::xml {

// Thrown by the scanner (and by its users) for a broken document; `offset` is a byte offset into it.
struct Error {
    size_t offset;
    std::string message;
};

struct Item {
    enum class Kind { Text, Start, End, Eof };
    Kind kind = Kind::Eof;
    size_t offset = 0;
    std::string text; // Text: the decoded characters; Start and End: the element name
    bool selfClosing = false;

    bool blank() const; // text made only of XML whitespace
    bool isStart(std::string_view name) const { return kind == Kind::Start && text == name; }
    bool isEnd(std::string_view name) const { return kind == Kind::End && text == name; }
};

// How an item reads in a message: <dict>, </array>, text "abc", end of file.
std::string describe(const Item& item);

class Scanner {
public:
    explicit Scanner(std::string_view doc) : doc_(doc) {}

    // Skips a UTF-8 byte-order mark, the XML declaration (refusing any encoding but UTF-8), comments,
    // processing instructions and a DOCTYPE that has no internal subset.
    void skipProlog();

    // The next text run, CDATA section or tag; comments and processing instructions are skipped.
    Item next();

    [[noreturn]] static void fail(size_t offset, std::string message);

private:
    bool startsWith(std::string_view s) const { return doc_.substr(pos_).starts_with(s); }
    void skipSpace();
    std::string readName();
    void skipComment();
    void skipProcessingInstruction();
    void checkDeclaredEncoding(std::string_view declaration, size_t at);
    void skipDoctype();
    Item readText();
    Item readCData();
    Item readStartTag();
    Item readEndTag();
    void readAttribute();
    void appendEntity(std::string& out);

    std::string_view doc_;
    size_t pos_ = 0;
};

} // namespace eng::xml
