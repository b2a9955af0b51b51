// Node geometry and order: bounding boxes under anchor, scale, rotation and flips; conversion of points
// between the world and node spaces; children kept in z then arrival order; own opacity and colour
// unless a parent cascades them.
#include "engine/core/director.h"
#include "engine/core/draw_order.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/layer.h"
#include "engine/core/sprite.h"
#include "engine/core/texture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace eng;

// Compares the lower left corner and the size within a thousandth, since turned and scaled boxes
// come from float arithmetic and rarely match exactly.
void expectRect(const Rect& r, const Rect& want) {
    EXPECT_NEAR(r.minX(), want.minX(), 1e-3);
    EXPECT_NEAR(r.minY(), want.minY(), 1e-3);
    EXPECT_NEAR(r.size.width, want.size.width, 1e-3);
    EXPECT_NEAR(r.size.height, want.size.height, 1e-3);
}

// The defaults are those of an untransformed node, so a row names only what it changes. Fields
// must be named in the order declared here, as designated initialisers require.
struct BoxCase {
    const char* name;
    Vec2 anchor{};
    float scaleX = 1, scaleY = 1, rotation = 0;
    bool ignoreAnchor = false; // as layers and scenes do
    Rect box;
};

constexpr Vec2 kCentre{0.5f, 0.5f};

// Every row is a 100 by 50 node at (200, 100).
const BoxCase kBoxCases[] = {
    {.name = "anchor bottom-left", .box = {200, 100, 100, 50}},
    {.name = "anchor centre", .anchor = kCentre, .box = {150, 75, 100, 50}},
    {.name = "anchor top-right", .anchor = {1, 1}, .box = {100, 50, 100, 50}},
    {.name = "anchor outside the box", .anchor = {-1, 0}, .box = {300, 100, 100, 50}},
    {.name = "scale about the anchor",
     .anchor = kCentre,
     .scaleX = 2,
     .scaleY = 2,
     .box = {100, 50, 200, 100}},
    {.name = "scale x and y apart", .scaleX = 0.5f, .scaleY = 3, .box = {200, 100, 50, 150}},
    {.name = "negative scale mirrors about the anchor", .scaleX = -1, .box = {100, 100, 100, 50}},
    {.name = "a quarter turn clockwise about the bottom-left", .rotation = 90, .box = {200, 0, 50, 100}},
    {.name = "a quarter turn about the centre", .anchor = kCentre, .rotation = 90, .box = {175, 50, 50, 100}},
    {.name = "an eighth of a turn widens the box",
     .anchor = kCentre,
     .rotation = 45,
     .box = {200 - 53.033f, 100 - 53.033f, 106.066f, 106.066f}},
    {.name = "half a turn", .rotation = 180, .box = {100, 50, 100, 50}},
    {.name = "turned and scaled", .scaleX = 2, .rotation = -90, .box = {150, 100, 50, 200}},
    {.name = "a layer places its corner",
     .anchor = kCentre,
     .ignoreAnchor = true,
     .box = {200, 100, 100, 50}},
    {.name = "a layer scales about its centre",
     .anchor = kCentre,
     .scaleX = 2,
     .scaleY = 2,
     .ignoreAnchor = true,
     .box = {150, 75, 200, 100}},
};

// Turns are clockwise. At 90 about the bottom left, a point (x, y) from the anchor goes to (y,
// -x), so 100 by 50 spans 0 to 50 across and -100 to 0 up, which gives {200, 0, 50, 100}. At 45
// about the centre, each half side is (50 + 25) * 0.7071 = 53.033.
TEST(BoundingBox, IsTheContentUnderTheTransformInTheParentsSpace) {
    for (const BoxCase& c : kBoxCases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        auto n = Node::create();
        n->setContentSize({100, 50});
        n->setPosition(200, 100);
        n->setAnchorPoint(c.anchor);
        n->setScale(c.scaleX, c.scaleY);
        n->setRotation(c.rotation);
        // With the flag set, the position places the unscaled corner while scaling still works
        // about the anchor. The anchor then lies at (250, 125), and at scale 2 the box starts at
        // (250 - 100, 125 - 50) = (150, 75).
        n->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        expectRect(n->getBoundingBox(), c.box);
    }
}

TEST(BoundingBox, AParentsTransformDoesNotEnterIt) {
    Engine engine;
    auto parent = Node::create();
    // Scale and turn are both far from neutral, so either would show at once if it leaked into the
    // child's box.
    parent->setScale(3);
    parent->setRotation(30);
    Node* child = parent->addChild(Node::create());
    child->setContentSize({10, 10});
    child->setPosition(5, 5);
    expectRect(child->getBoundingBox(), {5, 5, 10, 10});
}

// On the design screen the box is the parent's view of it carried up the chain: where a finger must go.
TEST(BoundingBox, OnTheScreenItFollowsTheParentChain) {
    Engine engine;
    auto root = Node::create();
    Node* layer = root->addChild(Node::create());
    layer->setPosition(100, 50);
    layer->setScale(2, 0.5f);
    Node* child = layer->addChild(Node::create());
    child->setContentSize({10, 20});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(30, 40);
    // In the layer the child's box starts at (30 - 5, 40 - 10) = (25, 30). Scaled by 2 and 0.5 and
    // moved by (100, 50), it starts at (150, 65) and measures 20 by 10.
    expectRect(child->getWorldBoundingBox(), {100 + 25 * 2, 50 + 30 * 0.5f, 20, 10});
    // With no parent there is no chain to follow, so both boxes agree.
    expectRect(root->getWorldBoundingBox(), root->getBoundingBox());
}

TEST(BoundingBox, AFlippedSpriteKeepsItsBox) {
    Engine engine;
    auto tex = std::make_shared<Texture>("flip.png", 40, 20, std::vector<uint8_t>(40 * 20 * 4, 255));
    auto s = Sprite::createWithTexture(tex);
    s->setPosition(100, 100);
    Rect plain = s->getBoundingBox();
    s->setFlippedX(true);
    s->setFlippedY(true);
    expectRect(s->getBoundingBox(), plain);
    // The sprite takes its size from the texture and is anchored at its centre: 100 - 20 and 100 -
    // 10 give the corner.
    expectRect(plain, {80, 90, 40, 20});
}

TEST(BoundingBox, AtScaleZeroItContainsNoPoint) {
    Engine engine;
    // One axis at zero is enough: {0, 1} leaves a box 50 high but 0 wide, which still counts as
    // empty.
    for (Vec2 scale : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 0}}) {
        SCOPED_TRACE(std::to_string(scale.x) + " by " + std::to_string(scale.y));
        auto n = Node::create();
        n->setContentSize({100, 50});
        n->setAnchorPoint({0.5f, 0.5f});
        n->setPosition(200, 100);
        n->setScale(scale.x, scale.y);
        Rect box = n->getBoundingBox();
        EXPECT_TRUE(box.empty());
        // Edges normally count as inside, so a flat box would hold the points along its line if
        // empty boxes were not ruled out.
        EXPECT_FALSE(box.containsPoint({200, 100})) << "not even the node's own position";
        EXPECT_FALSE(box.containsPoint(box.origin));
    }
}

TEST(BoundingBox, ContainsItsEdgesAndNothingBeyond) {
    Rect r{10, 20, 30, 40};
    struct {
        Vec2 p;
        bool inside;
    } const points[] = {
        {{10, 20}, true},  {{40, 60}, true},      {{25, 40}, true},  {{9.99f, 30}, false},
        {{41, 30}, false}, {{20, 60.01f}, false}, {{20, 19}, false},
    };
    for (const auto& p : points) EXPECT_EQ(r.containsPoint(p.p), p.inside) << p.p.x << ", " << p.p.y;
    // The exception to the edge rule: a rectangle without size does not contain even its own
    // corner.
    EXPECT_FALSE(Rect(0, 0, 0, 0).containsPoint({0, 0}));
}

struct ConvertCase {
    const char* name;
    Vec2 local;
    Vec2 world;
};

// A layer scaled by 2 about the design centre, holding a node at (100, 50) turned a quarter clockwise
// with its anchor at its centre and a content of 40 by 20.
const ConvertCase kConvertCases[] = {
    {"the anchor", {20, 10}, {2 * 100 - 512, 2 * 50 - 384}},
    {"the content's origin", {0, 0}, {-312 - 20, -284 + 40}},
    {"along the node's x turns downwards", {30, 10}, {-312, -284 - 20}},
    {"along the node's y turns right", {20, 20}, {-312 + 20, -284}},
};

// The layer doubles distances from (512, 384), so the node's anchor (100, 50) lands at (200 - 512,
// 100 - 384) = (-312, -284). The local point (30, 10) is 10 to the right of the anchor; the
// quarter turn points that down and the scale makes it 20, giving (-312, -304).
TEST(PointConversion, BetweenWorldAndNodeSpaceThroughTheTree) {
    for (const ConvertCase& c : kConvertCases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        auto layer = Layer::create();
        layer->setScale(2);
        Node* n = layer->addChild(Node::create());
        n->setContentSize({40, 20});
        n->setAnchorPoint({0.5f, 0.5f});
        n->setPosition(100, 50);
        n->setRotation(90);
        Vec2 w = n->convertToWorldSpace(c.local);
        EXPECT_NEAR(w.x, c.world.x, 1e-3);
        EXPECT_NEAR(w.y, c.world.y, 1e-3);
        // Starts from the expected world point, not from the result above, so an error in one
        // direction cannot cancel out in the other.
        Vec2 back = n->convertToNodeSpace(c.world);
        EXPECT_NEAR(back.x, c.local.x, 1e-3);
        EXPECT_NEAR(back.y, c.local.y, 1e-3);
    }
}

TEST(PointConversion, ATouchInANodesSpace) {
    Engine engine;
    auto scene = Scene::create();
    Node* n = scene->addChild(Node::create());
    n->setPosition(300, 200);
    n->setScale(0.5f);
    Touch t;
    // Filled in by hand, with no dispatcher involved. (310 - 300) / 0.5 is 20 and (205 - 200) /
    // 0.5 is 10.
    t.location = {310, 205};
    Vec2 local = n->convertTouchToNodeSpace(&t);
    EXPECT_NEAR(local.x, 20, 1e-4);
    EXPECT_NEAR(local.y, 10, 1e-4);
    // A null touch is allowed and gives the zero vector.
    EXPECT_EQ(n->convertTouchToNodeSpace(nullptr), Vec2());
}

TEST(PointConversion, ANodeAtScaleZeroMapsNothingBack) {
    Engine engine;
    auto n = Node::create();
    n->setScale(0);
    Vec2 p = n->convertToNodeSpace({10, 10});
    // Scale zero cannot be inverted, so no particular point is expected, only that no NaN spreads
    // into later arithmetic.
    EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
}

TEST(PointConversion, MovingAParentMovesTheChildsWorldPoint) {
    Engine engine;
    auto parent = Node::create();
    Node* child = parent->addChild(Node::create());
    child->setPosition(10, 0);
    // Converting once before the parent moves means a transform kept from this call would show up
    // in the second result.
    EXPECT_EQ(child->convertToWorldSpace({}), Vec2(10, 0));
    parent->setPosition(100, 100);
    parent->setRotation(90);
    Vec2 w = child->convertToWorldSpace({});
    EXPECT_NEAR(w.x, 100, 1e-4);
    // The clockwise quarter turn takes the child's (10, 0) to (0, -10), and the parent's position
    // brings it to (100, 90).
    EXPECT_NEAR(w.y, 90, 1e-4);
}

// Runs the names together in stored order, so one string compares the whole order of the children.
std::string childNames(const Node& n) {
    std::string out;
    for (const auto& c : n.children()) out += c->getName();
    return out;
}

// The parent takes the node, and the pointer lets a test change it later.
Node* named(Node* parent, const char* name, int z) {
    auto n = Node::create();
    n->setName(name);
    return parent->addChild(std::move(n), z);
}

TEST(Children, SortByZThenByArrival) {
    Engine engine;
    auto root = Node::create();
    named(root.get(), "a", 0);
    Node* b = named(root.get(), "b", -1);
    named(root.get(), "c", 0);
    named(root.get(), "d", 2);
    EXPECT_EQ(childNames(*root), "bacd");
    b->setLocalZOrder(0);
    // At -1 "b" led the row. Moving to 0 puts it after "a" and "c", which were there before it,
    // but still ahead of "d" at 2.
    EXPECT_EQ(childNames(*root), "acbd") << "a changed z arrives last among its equals";
    EXPECT_EQ(root->childByName("c")->getLocalZOrder(), 0);
}

TEST(Children, TagsNamesAndRemoval) {
    Engine engine;
    auto root = Node::create();
    // The third argument is the tag; the other child gets its tag through the setter, and both
    // must be found alike.
    Node* a = root->addChild(Node::create(), 0, 7);
    auto b = Node::create();
    b->setTag(9);
    root->addChild(std::move(b));
    EXPECT_EQ(root->childByTag(7), a);
    EXPECT_EQ(root->childByTag(9)->getTag(), 9);
    EXPECT_EQ(root->childByTag(8), nullptr);
    root->removeChildByTag(7);
    EXPECT_EQ(root->childCount(), 1u);
    EXPECT_EQ(root->addChild(std::unique_ptr<Node>()), nullptr) << "a missing node is ignored";
    EXPECT_EQ(root->childCount(), 1u);
}

TEST(DrawOrder, HiddenSubtreesAreLeftOutOfDrawingButNotOfTouching) {
    Engine engine;
    auto root = Node::create();
    root->setName("root");
    Node* hidden = named(root.get(), "hidden", 0);
    named(hidden, "inside", 0);
    named(root.get(), "under", -1);
    hidden->setVisible(false);
    auto names = [&](bool includeHidden) {
        // A new list for each call, so the two orders cannot mix.
        std::vector<DrawEntry> order;
        collectDrawOrder(root.get(), order, includeHidden);
        std::string out;
        for (const DrawEntry& e : order) out += e.node->getName() + " ";
        return out;
    };
    // "inside" is itself visible and drops out only because its parent is hidden. "under" comes
    // before the root since a negative z draws beneath the parent.
    EXPECT_EQ(names(false), "under root ");
    EXPECT_EQ(names(true), "under root hidden inside ");
}

TEST(DrawOrder, OpacityAndColourAreOwnUnlessTheParentCascades) {
    Engine engine;
    auto root = Node::create();
    root->setOpacity(100);
    root->setColor({255, 0, 255});
    Node* child = root->addChild(Node::create());
    child->setOpacity(200);
    child->setColor({100, 100, 100});
    auto shown = [&] {
        std::vector<DrawEntry> order;
        collectDrawOrder(root.get(), order);
        // The child has z 0 and draws after its parent, so the last entry is the child's.
        return order.back();
    };
    EXPECT_EQ(shown().opacity, 200);
    EXPECT_EQ(shown().color, (Color3B{100, 100, 100}));
    root->setCascadeOpacityEnabled(true);
    root->setCascadeColorEnabled(true);
    // Integer arithmetic: 200 * 100 / 255 is 78, with the fraction dropped. Colour goes the same
    // way by channel, where 255 keeps the child's 100 and 0 wipes it out.
    EXPECT_EQ(shown().opacity, 200 * 100 / 255);
    EXPECT_EQ(shown().color, (Color3B{100, 0, 100}));
    EXPECT_EQ(child->getOpacity(), 200) << "cascading changes what is shown, not the child's own value";
}

} // namespace
