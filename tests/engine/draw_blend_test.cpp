// Own opacity and colour blend to the expected values; global z-order beats the tree's order.
#include "draw_test_fixture.h"

#include <functional>

namespace {

using namespace drawtest;

// The 20 x 20 square is centred on its position, so by default it covers 40 to 60 on both axes of
// the 100 x 100 picture, and the sampled pixel (50, 50) lies well inside.
std::unique_ptr<Sprite> square(Rgba c, float x = 50, float y = 50) {
    auto s = Sprite::createWithTexture(solid(20, 20, c));
    s->setPosition(x, y);
    return s;
}

// The tolerance leaves room for rounding in the blend; rows whose result is an untouched colour
// use 0.
struct BlendCase {
    const char* name;
    Color4B background;
    std::function<void(Node& root)> build;
    Rgba expect; // at the centre
    int tolerance;
};

TEST(DrawBlend, OpacityAndColourBlendToTheExpectedValue) {
    // Over an opaque background the result is source x a + background x (1 - a). Opacity 128 gives
    // a = 128 / 255 = 0.502, so red over blue becomes 128 red and 127 blue; opacity 64 leaves 191
    // of white under black.
    const BlendCase cases[] = {
        {"half opacity over opaque blue",
         {0, 0, 255, 255},
         [](Node& root) { root.addChild(square(kRed))->setOpacity(128); },
         {128, 0, 127, 255},
         2},
        {"quarter opacity over opaque white",
         {255, 255, 255, 255},
         [](Node& root) { root.addChild(square(kBlack))->setOpacity(64); },
         {191, 191, 191, 255},
         2},
        // A render target keeps straight alpha: the colour stays, the alpha halves.
        {"half opacity over transparent",
         {0, 0, 0, 0},
         [](Node& root) { root.addChild(square(kRed))->setOpacity(128); },
         {255, 0, 0, 128},
         3},
        {"half-transparent picture at half opacity",
         {0, 0, 0, 0},
         [](Node& root) {
             // The picture's alpha and the node's opacity multiply: 128 x 128 / 255 is about 64,
             // while the green stays at 255.
             root.addChild(square({0, 255, 0, 128}))->setOpacity(128);
         },
         {0, 255, 0, 64},
         3},
        {"colour tints a white picture",
         {0, 0, 0, 255},
         [](Node& root) {
             // The tint multiplies channel by channel, so white takes on exactly the colour set.
             root.addChild(square(kWhite))->setColor({255, 128, 0});
         },
         {255, 128, 0, 255},
         2},
        {"a parent's opacity is its own",
         {0, 0, 255, 255},
         [](Node& root) {
             Node* parent = root.addChild(Node::create());
             // Without cascading, the parent's 0 must not reach the child, which shows at full
             // strength.
             parent->setOpacity(0);
             parent->addChild(square(kRed));
         },
         kRed,
         0},
        {"a cascading parent passes its opacity on",
         {0, 0, 255, 255},
         [](Node& root) {
             Node* parent = root.addChild(Node::create());
             // With cascading on, the parent's 128 multiplies the child's full opacity, giving the
             // same result as the first row.
             parent->setCascadeOpacityEnabled(true);
             parent->setOpacity(128);
             parent->addChild(square(kRed));
         },
         {128, 0, 127, 255},
         2},
        {"opacity 0 draws nothing",
         {0, 0, 255, 255},
         [](Node& root) { root.addChild(square(kRed))->setOpacity(0); },
         kBlue,
         0},
        {"hidden draws nothing",
         {0, 0, 255, 255},
         [](Node& root) { root.addChild(square(kRed))->setVisible(false); },
         kBlue,
         0},
    };
    for (const BlendCase& c : cases) {
        // Each row draws on its own stage, so no state passes from one row to the next.
        DrawStage stage;
        auto root = Node::create();
        c.build(*root);
        Image img = stage.render(root.get(), 100, 100, c.background);
        EXPECT_TRUE(near(at(img, 50, 50), c.expect, c.tolerance))
            << c.name << ": " << at(img, 50, 50) << " expected " << c.expect;
    }
}

// The squares are opaque, so the centre pixel shows just the one drawn last.
struct OrderCase {
    const char* name;
    std::function<void(Node& root)> build; // red and green overlap at the centre
    Rgba top;
};

TEST(DrawZOrder, GlobalZBeatsTreeOrderOnThePixels) {
    const OrderCase cases[] = {
        {"later sibling on top",
         [](Node& root) {
             root.addChild(square(kRed));
             root.addChild(square(kGreen));
         },
         kGreen},
        {"higher local z on top",
         [](Node& root) {
             // Red is added first but has the higher z, so the order of adding would give the
             // wrong colour here.
             root.addChild(square(kRed), 2);
             root.addChild(square(kGreen), 1);
         },
         kRed},
        {"global z beats the order of adding",
         [](Node& root) {
             // Green keeps the default global z of 0 and comes later in the tree; red's 1 still
             // puts it on top.
             root.addChild(square(kRed))->setGlobalZOrder(1);
             root.addChild(square(kGreen));
         },
         kRed},
        {"global z beats local z",
         [](Node& root) {
             // Local z alone would put green on top, 5 against -5; global 3 against 2 decides
             // first.
             root.addChild(square(kRed), -5)->setGlobalZOrder(3);
             root.addChild(square(kGreen), 5)->setGlobalZOrder(2);
         },
         kRed},
        {"a deep child with global z rises above its parent's later sibling",
         [](Node& root) {
             Node* parent = root.addChild(Node::create());
             // The parent stays at global 0, below green's local 100. The child's 7 takes it out
             // of its parent's place in the order.
             parent->addChild(square(kRed))->setGlobalZOrder(7);
             root.addChild(square(kGreen), 100);
         },
         kRed},
        {"negative global z goes under everything",
         [](Node& root) {
             root.addChild(square(kRed));
             // Added last, green would cover red, but -1 sorts below the default 0.
             root.addChild(square(kGreen))->setGlobalZOrder(-1);
         },
         kRed},
        {"child with negative z below its parent",
         [](Node& root) {
             Sprite* parent = root.addChild(square(kRed));
             // A child's position counts from its parent's corner: the parent starts at 40, so 10
             // puts the child's centre at 50, right over the parent.
             parent->addChild(square(kGreen, 10, 10), -1);
         },
         kRed},
        {"child with z 0 above its parent",
         [](Node& root) {
             Sprite* parent = root.addChild(square(kRed));
             // The same layout as the row before with z 0 instead of -1: a child goes under its
             // parent for a negative z, and 0 is already above.
             parent->addChild(square(kGreen, 10, 10), 0);
         },
         kGreen},
    };
    for (const OrderCase& c : cases) {
        DrawStage stage;
        auto root = Node::create();
        c.build(*root);
        Image img = stage.render(root.get(), 100, 100);
        // The row's name and the actual pixel go into the message, since a failure would otherwise
        // not tell which row it came from.
        EXPECT_TRUE(near(at(img, 50, 50), c.top)) << c.name << ": " << at(img, 50, 50);
    }
}

} // namespace
