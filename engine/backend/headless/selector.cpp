/*
 * Parses comma-separated KEY=VALUE terms and finds the nodes of a tree that meet all of them.
 * Parsing settles the key, and the number for a tag, so that matching only has to compare. The
 * search goes depth first with a parent ahead of its children and the root included, and builds
 * each path from child positions. Results point into the live tree, so they must be used before a
 * frame or anything else can remove nodes.
 */
#include "engine/backend/headless/selector.h"

#include "engine/core/node.h"

#include <charconv>

namespace eng {

namespace {

struct KeyName {
    const char* name;
    SelectorTerm::Key key;
};

constexpr KeyName kKeys[] = {
    {"class", SelectorTerm::Key::Class}, {"type", SelectorTerm::Key::Type},
    {"image", SelectorTerm::Key::Image}, {"tag", SelectorTerm::Key::Tag},
    {"text", SelectorTerm::Key::Text},   {"name", SelectorTerm::Key::Name},
};

// Comparisons are exact, with case counted and no wildcards. Class name and text can be null, and
// a node without a text does not match even "text=" with an empty value.
bool termHolds(const SelectorTerm& t, const Node& n) {
    switch (t.key) {
    case SelectorTerm::Key::Class: {
        const char* c = n.className();
        return c && t.value == c;
    }
    case SelectorTerm::Key::Type:
        return t.value == n.typeName();
    case SelectorTerm::Key::Image:
        return n.imageName() == t.value;
    case SelectorTerm::Key::Tag:
        return n.getTag() == t.tag;
    case SelectorTerm::Key::Text: {
        const std::string* s = n.textValue();
        return s && *s == t.value;
    }
    case SelectorTerm::Key::Name:
        return n.getName() == t.value;
    }
    return false;
}

void collect(const Node& n, const std::string& path, const Selector& s, std::vector<FoundNode>& out) {
    if (s.matches(n)) out.push_back({&n, path});
    int i = 0;
    for (const auto& child : n.children()) {
        collect(*child, path.empty() ? std::to_string(i) : path + "/" + std::to_string(i), s, out);
        ++i;
    }
}

} // namespace

// With no terms this would match any node; parseSelector refuses empty text, so a selector it
// accepts has at least one.
bool Selector::matches(const Node& node) const {
    for (const SelectorTerm& t : terms)
        if (!termHolds(t, node)) return false;
    return true;
}

bool parseSelector(const std::string& text, Selector& out, std::string& error) {
    out.terms.clear();
    if (text.empty()) {
        error = "empty selector";
        return false;
    }
    size_t start = 0;
    // The test includes the end of the text so that a trailing comma, as in "tag=3,", gives a last
    // empty part and is refused.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // The first equals sign divides the part, so "text=a=b" looks for "a=b". A comma always
        // ends a term and cannot be part of a value.
        size_t eq = part.find('=');
        if (eq == std::string::npos) {
            error = "selector condition \"" + part + "\" is not KEY=VALUE";
            return false;
        }
        std::string key = part.substr(0, eq);
        SelectorTerm term{.key = SelectorTerm::Key::Class, .value = part.substr(eq + 1)};
        bool known = false;
        for (const KeyName& k : kKeys)
            if (key == k.name) term.key = k.key, known = true;
        if (!known) {
            error = "unknown selector key \"" + key + "\" (class, type, image, tag, text or name)";
            return false;
        }
        if (term.key == SelectorTerm::Key::Tag) {
            const char* b = term.value.data();
            const char* e = b + term.value.size();
            // The number is converted here once; a minus sign is accepted, trailing characters are
            // not.
            auto [p, ec] = std::from_chars(b, e, term.tag);
            if (ec != std::errc() || p != e || term.value.empty()) {
                error = "tag wants a whole number, not \"" + term.value + "\"";
                return false;
            }
        }
        out.terms.push_back(std::move(term));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return true;
}

std::vector<FoundNode> findNodes(const Node& root, const Selector& selector) {
    std::vector<FoundNode> out;
    collect(root, "", selector, out);
    return out;
}

} // namespace eng
