#pragma once
// Nodes as the headless host reports them (the `tree` and `find` answers).
#include "engine/backend/headless/json_writer.h"

#include <string>

namespace eng {

class Node;

// Writes one node object; with `children` its subtree nested, else its `path` only.
void writeNode(JsonWriter& w, const Node& node, const std::string& path, bool children);

} // namespace eng
