#pragma once
// An XML document read by pugixml straight out of a copy of the file's bytes, so that every node knows
// its byte offset for messages. Entities are decoded here, not by the library: only the predefined and
// numeric ones exist, nothing from a DTD is ever expanded, and a stray '&' is an error with its place.
#include <pugixml.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace eng::xml {

// Thrown for a broken document (by the source and by its readers); `offset` is a byte offset into it.
struct Error {
    size_t offset;
    std::string message;
};

[[noreturn]] void fail(size_t offset, std::string message);

class Source {
public:
    // Parses at once; `bytes` must outlive the source. A NUL byte ends the document for the library,
    // so callers refuse such files first.
    explicit Source(std::string_view bytes);
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    // The top-level nodes in file order (declaration, DOCTYPE, text, elements). After a parse error this
    // is the part read before it.
    pugi::xml_node top() const { return doc_; }
    // What the library refused, in words of our own, or nothing.
    const std::optional<Error>& parseError() const { return parseError_; }

    size_t offsetOf(pugi::xml_node node) const;  // the '<' of a tag, the first byte of text
    std::string text(pugi::xml_node node) const; // text with its entities decoded; CDATA as it stands
    bool blank(pugi::xml_node node) const;       // text made only of XML whitespace
    bool selfClosing(pugi::xml_node element) const;
    // The '<' of an element's end tag (for messages about what is missing before it).
    size_t endTagOffset(pugi::xml_node element) const;
    // How a node reads in a message: <dict>, <true/>, text "abc".
    std::string describe(pugi::xml_node node) const;

    // Refuses an XML declaration naming any encoding but UTF-8, and entity errors in its attributes.
    void checkDeclaration(pugi::xml_node declaration) const;
    // Refuses a DOCTYPE with an internal subset: the one place a file could declare entities of its own.
    void checkDoctype(pugi::xml_node doctype) const;
    // Attribute values are not used, but a broken entity in one is still an error.
    void checkAttributes(pugi::xml_node element) const;

private:
    size_t offsetOf(const char* inBuffer, size_t fallback) const;
    size_t pastDeepestLast(pugi::xml_node& node) const;
    // The innermost element still open at `before`, after a parse stopped there.
    pugi::xml_node innermostOpen(size_t before) const;
    size_t startOf(std::string_view opening, size_t at) const;
    std::optional<Error> describeParseError(const pugi::xml_parse_result& result) const;

    std::string_view bytes_;
    std::string buffer_; // the copy the library parses in place; node names and values point into it
    pugi::xml_document doc_;
    std::optional<Error> parseError_;
};

} // namespace eng::xml
