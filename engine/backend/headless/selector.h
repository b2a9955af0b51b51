#pragma once
// Node selectors of the headless script: `class=Home,image=HomePlay.png`, every condition must hold.
#include <string>
#include <vector>

namespace eng {

class Node;

struct SelectorTerm {
    enum class Key { Class, Type, Image, Tag, Text, Name } key;
    std::string value;
    int tag = -1;
};

struct Selector {
    std::vector<SelectorTerm> terms;
    bool matches(const Node& node) const;
};

// Reads a selector; on a malformed one returns false and says why.
bool parseSelector(const std::string& text, Selector& out, std::string& error);

struct FoundNode {
    const Node* node;
    std::string path; // child indices from the scene down, joined by "/"
};

// Every node of the tree under `root` (root included, path "") that the selector matches, in tree order.
std::vector<FoundNode> findNodes(const Node& root, const Selector& selector);

} // namespace eng
