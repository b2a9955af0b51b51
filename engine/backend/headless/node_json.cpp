/*
 * Writes a scene node as a JSON object through the caller's writer, reading the node only through
 * its const interface. When children are wanted the function calls itself for each of them, so a
 * whole tree comes out nested in one depth-first pass. Paths are built on the way down from child
 * positions, the same scheme the selector search uses, so a path in one answer names the same node
 * in another as long as the tree has not changed between them.
 */
#include "engine/backend/headless/node_json.h"

#include "engine/core/node.h"
#include "engine/core/sprite.h"

namespace eng {

namespace {

void pair(JsonWriter& w, const char* key, float a, float b) {
    w.key(key).beginArray().value(a).value(b).endArray();
}

// The minimum corner, then the size: a box from (10, 20) to (40, 60) is written as [10, 20, 30,
// 40].
void box(JsonWriter& w, const char* key, const Rect& r) {
    w.key(key)
        .beginArray()
        .value(r.minX())
        .value(r.minY())
        .value(r.size.width)
        .value(r.size.height)
        .endArray();
}

} // namespace

void writeNode(JsonWriter& w, const Node& n, const std::string& path, bool children) {
    const Size size = n.getContentSize();
    const std::string image = n.imageName();
    const auto* sprite = dynamic_cast<const Sprite*>(&n);
    const Color3B color = n.getColor();

    w.beginObject();
    w.key("type").value(n.typeName());
    w.key("class").value(n.className());
    w.key("name").value(n.getName());
    w.key("image");
    image.empty() ? w.null() : w.value(image);
    w.key("text").value(n.textValue() ? n.textValue()->c_str() : nullptr);
    w.key("tag").value(n.getTag());
    w.key("z").value(n.getLocalZOrder());
    w.key("globalZ").value(n.getGlobalZOrder());
    pair(w, "pos", n.getPositionX(), n.getPositionY());
    pair(w, "anchor", n.getAnchorPoint().x, n.getAnchorPoint().y);
    pair(w, "size", size.width, size.height);
    pair(w, "scale", n.getScaleX(), n.getScaleY());
    w.key("rotation").value(n.getRotation());
    w.key("opacity").value(int(n.getOpacity()));
    w.key("color").beginArray().value(int(color.r)).value(int(color.g)).value(int(color.b)).endArray();
    w.key("visible").value(n.isVisible());
    // Only sprites carry flips; for other nodes the cast above gave null and both values come out
    // false.
    w.key("flip").beginArray();
    w.value(sprite && sprite->isFlippedX()).value(sprite && sprite->isFlippedY()).endArray();
    box(w, "box", n.getBoundingBox());
    box(w, "world", n.getWorldBoundingBox());
    w.key("actions").value(n.getNumberOfRunningActions());
    w.key("path").value(path);
    if (children) {
        w.key("children").beginArray();
        int i = 0;
        for (const auto& child : n.children()) {
            // The root's path is empty, so its children are "0", "1" and theirs "0/0", "0/1";
            // joining without the test would put a slash in front.
            writeNode(w, *child, path.empty() ? std::to_string(i) : path + "/" + std::to_string(i), true);
            ++i;
        }
        w.endArray();
    }
    w.endObject();
}

} // namespace eng
