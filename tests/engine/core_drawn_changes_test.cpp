// The window records a frame only when something drawn may have changed: the engine marks it where a
// node's look, place or children change and where the game's own code runs; a frame in which nothing
// ran leaves no mark.
#include "engine/core/director.h"
#include "engine/core/drawn_changes.h"
#include "engine/core/engine.h"
#include "engine/core/layer.h"
#include "engine/core/sprite.h"
#include "engine/core/texture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace eng;

// A settling frame and a discarded take clear whatever came before, an idle frame must then leave
// no mark, and the change must leave one. The cases share one engine, scene, node and sprite and
// run in table order, so each starts from the state its predecessors left.
TEST(DrawnChanges, MarkedWhereWhatIsDrawnMayChangeAndNotByAFrameWhereNothingRan) {
    Engine engine;
    Director& director = engine.director();
    director.runWithScene(std::make_unique<Scene>());
    Scene* scene = director.getRunningScene();
    Node* node = scene->addChild(Node::create());
    // Two by two pixels of four bytes each make the 16 bytes given here and again in "new pixels".
    auto picture = std::make_shared<Texture>("p", 2, 2, std::vector<uint8_t>(16, 255));
    Sprite* sprite = scene->addChild(Sprite::createWithTexture(picture));

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // Order matters: "a child goes" needs the child that "a child comes" added, and the scene swap
    // stands last because the other cases change nodes of the first scene.
    const Case cases[] = {
        {"a move", [&] { node->setPositionX(3); }},
        {"a turn", [&] { node->setRotation(10); }},
        {"a scale", [&] { node->setScale(2); }},
        {"hidden", [&] { node->setVisible(false); }},
        {"a fade", [&] { node->setOpacity(3); }},
        {"a colour",
         [&] {
             node->setColor({1, 2, 3});
         }},
        {"another order", [&] { node->setLocalZOrder(4); }},
        {"a child comes", [&] { node->addChild(Node::create()); }},
        {"a child goes", [&] { node->removeAllChildren(); }},
        {"a flip", [&] { sprite->setFlippedX(true); }},
        {"new pixels", [&] { picture->replacePixels(2, 2, std::vector<uint8_t>(16, 0)); }},
        {"a per-frame update runs",
         [&] {
             // Scheduled and dropped within the case, otherwise the update would run in the next
             // case's idle frame and mark it.
             node->scheduleUpdate();
             director.mainLoop();
             node->unscheduleUpdate();
         }},
        {"a timer fires",
         [&] {
             node->scheduleOnce([](float) {}, 0, "once");
             director.mainLoop();
         }},
        {"a touch",
         [&] {
             director.input().touchBegan(0, {1, 1});
         }},
        {"a new scene",
         [&] {
             director.replaceScene(std::make_unique<Scene>());
             director.mainLoop();
         }},
    };
    for (const Case& c : cases) {
        director.mainLoop();
        // The result is dropped on purpose: the call is here to clear the mark left by the setup
        // or the previous case.
        DrawnChanges::take();
        director.mainLoop();
        EXPECT_FALSE(DrawnChanges::take()) << "a frame where nothing ran, before " << c.what;
        c.change();
        EXPECT_TRUE(DrawnChanges::take()) << c.what;
        if (director.getRunningScene() != scene) break; // the last case
    }
}

} // namespace
