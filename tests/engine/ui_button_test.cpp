// The button: which call-backs a finger produces, when the button ignores touches, the picture it shows
// and how a press draws it, and whether it keeps touches from the listeners below it.
#include "ui_stage.h"

#include "engine/platform/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using namespace uitest;

// One 100 by 60 button centred at (300, 200): its box spans x 250..350, y 170..230.
struct ButtonStage : Stage {
    // Both are plain pointers to nodes added to the scene's tree. The button hangs under a holder
    // of its own so that a test can hide the parent or listen on it.
    Button* button = nullptr;
    Node* holder = nullptr;
    std::vector<std::string> journal;

    ButtonStage() {
        // The pictures come before the button, because create gives null when the normal one is
        // missing. The pressed one is larger, so a drawn width tells which picture was used.
        picture("b.png", 100, 60);
        picture("b_down.png", 120, 80);
        picture("b_off.png", 100, 60);
        holder = scene->addChild(Node::create());
        button = holder->addChild(Button::create("b.png", "b_down.png", "b_off.png"));
        button->setPosition(300, 200);
        journalOf(button, journal);
    }
};

TEST(Button, CallsBackWithEachEventTypeAndIgnoresTouchesWhenItShould) {
    using Steps = std::function<void(ButtonStage&)>;
    // One row of the table: setUp changes the button or its holder first, then touches plays the
    // fingers, and expect is the whole journal afterwards, in order.
    struct Case {
        const char* name;
        std::function<void(Button*, Node*)> setUp;
        Steps touches;
        std::vector<std::string> expect;
    };
    auto none = [](Button*, Node*) {};
    const Case cases[] = {
        {"tap",
         none,
         [](ButtonStage& s) {
             s.down({300, 200}), s.up({305, 205});
         },
         {"began", "ended"}},
        {"move within",
         none,
         [](ButtonStage& s) {
             // Two steps from (300, 200) to (340, 220) stay inside the box, which gives one
             // "moved" for each step before the release.
             s.drag({300, 200}, {340, 220}, 2, false);
         },
         {"began", "moved", "moved", "ended"}},
        {"leave and release outside",
         none,
         [](ButtonStage& s) {
             // The release at x 500 is far past the right edge at 350, so the press ends as
             // "cancelled" and not as "ended".
             s.drag({300, 200}, {500, 200}, 1, false);
         },
         {"began", "moved", "cancelled"}},
        {"leave and come back",
         none,
         [](ButtonStage& s) {
             // Leaving does not end the press: where the finger is released decides between
             // "ended" and "cancelled".
             s.down({300, 200}), s.move({500, 200}), s.move({310, 200}), s.up({310, 200});
         },
         {"began", "moved", "moved", "ended"}},
        {"cancelled by the system",
         none,
         [](ButtonStage& s) {
             s.down({300, 200}), s.input().touchCancelled(1, {300, 200});
         },
         {"began", "cancelled"}},
        {"edge of the box counts",
         none,
         [](ButtonStage& s) {
             // (350, 230) is the box's far corner, so the right and top edges themselves belong to
             // the button.
             s.down({350, 230}), s.up({350, 230});
         },
         {"began", "ended"}},
        {"outside the box",
         none,
         [](ButtonStage& s) {
             // The press lands one unit past the edge. Releasing inside then gives nothing, since
             // a press has to begin on the button.
             s.down({351, 200}), s.up({300, 200});
         },
         {}},
        {"touch off",
         [](Button* b, Node*) { b->setTouchEnabled(false); },
         [](ButtonStage& s) {
             s.down({300, 200}), s.up({300, 200});
         },
         {}},
        {"disabled",
         [](Button* b, Node*) { b->setEnabled(false); },
         [](ButtonStage& s) {
             s.down({300, 200}), s.up({300, 200});
         },
         {}},
        {"hidden",
         [](Button* b, Node*) { b->setVisible(false); },
         [](ButtonStage& s) {
             s.down({300, 200}), s.up({300, 200});
         },
         {}},
        {"parent hidden",
         [](Button*, Node* p) { p->setVisible(false); },
         [](ButtonStage& s) {
             s.down({300, 200}), s.up({300, 200});
         },
         {}},
        {"scale 0",
         [](Button* b, Node*) { b->setScale(0); },
         [](ButtonStage& s) {
             // The finger lands on the very point the button has shrunk to, and even that must not
             // count as a hit.
             s.down({300, 200}), s.up({300, 200});
         },
         {}},
        {"parked far away",
         [](Button* b, Node*) { b->setPosition(999999, 999999); },
         [](ButtonStage& s) {
             s.down({300, 200}), s.up({300, 200});
         },
         {}},
        {"scaled up reaches further",
         [](Button* b, Node*) { b->setScale(2); },
         [](ButtonStage& s) {
             // At scale 2 the box spans x 200 to 400 and y 140 to 260, so (390, 250) is inside,
             // though it would miss the button at scale 1.
             s.down({390, 250}), s.up({390, 250});
         },
         {"began", "ended"}},
        {"touch off mid-press ends it quietly",
         none,
         [](ButtonStage& s) {
             // The press is dropped with neither "ended" nor "cancelled", so a listener cannot
             // count on a closing event in this case.
             s.down({300, 200}), s.button->setTouchEnabled(false), s.up({300, 200});
         },
         {"began"}},
        {"a second finger is not its own",
         none,
         [](ButtonStage& s) {
             // Finger 2 goes down and up on the button while finger 1 holds it. Neither event is
             // reported, and finger 1 still ends its own press.
             s.down({300, 200}, 1), s.down({310, 200}, 2), s.up({310, 200}, 2), s.up({300, 200}, 1);
         },
         {"began", "ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh stage for each case, so that no journal, setting or held finger carries over.
        ButtonStage s;
        c.setUp(s.button, s.holder);
        c.touches(s);
        EXPECT_EQ(s.journal, c.expect);
        // However the press ended, even quietly, the button must not stay highlighted.
        EXPECT_FALSE(s.button->isHighlighted());
    }
}

// The button leaves the tree in the middle of its own "began" call, and the rest of the gesture
// still has to run. From then on s.button is only compared as an address, never followed.
TEST(Button, SenderIsTheButtonAndTheCallBackMayRemoveIt) {
    ButtonStage s;
    Button* seen = nullptr;
    s.button->addTouchEventListener([&](Button* sender, TouchEventType t) {
        seen = sender;
        if (t == TouchEventType::Began) sender->removeFromParent();
    });
    s.down({300, 200});
    s.move({310, 200});
    s.up({310, 200});
    s.frames(1);
    EXPECT_EQ(seen, s.button);
    EXPECT_EQ(s.holder->childCount(), 0u);
    EXPECT_TRUE(director().input().listenersConsistent());
}

TEST(Button, ShowsThePressedPictureZoomedWhilePressed) {
    ButtonStage s;
    EXPECT_EQ(s.button->imageName(), "b.png");
    s.down({300, 200});
    EXPECT_EQ(s.button->imageName(), "b_down.png");
    // The zoom of a press is applied in drawing only, so a game that reads or sets the scale
    // meanwhile does not meet it.
    EXPECT_FLOAT_EQ(s.button->getScale(), 1); // the node's own scale is the game's
    // The pressed picture (120 by 80) is drawn at 110 % about the button's centre.
    QuadRecorder pressed = drawn(s.scene);
    const Quad* q = pressed.of("b_down.png");
    ASSERT_NE(q, nullptr);
    Rect box = q->box();
    // 120 * 1.1 = 132 and 80 * 1.1 = 88.
    EXPECT_NEAR(box.size.width, 132, 1e-3);
    EXPECT_NEAR(box.size.height, 88, 1e-3);
    EXPECT_NEAR(box.midX(), 300, 1e-3);
    EXPECT_NEAR(box.midY(), 200, 1e-3);

    s.move({500, 200}); // off the button: no longer pressed-looking
    EXPECT_EQ(s.button->imageName(), "b.png");
    // A width of 100 shows that both the pressed picture and its zoom are gone while the finger is
    // still down.
    EXPECT_NEAR(drawn(s.scene).quads.at(0).box().size.width, 100, 1e-3);
    s.up({500, 200});

    // The zoom scale is what a press adds to the normal size, so 0 leaves the pressed picture at
    // its own width of 120.
    s.button->setZoomScale(0);
    s.down({300, 200});
    EXPECT_NEAR(drawn(s.scene).quads.at(0).box().size.width, 120, 1e-3);
    s.up({300, 200});

    s.button->setEnabled(false);
    EXPECT_EQ(s.button->imageName(), "b_off.png");
}

TEST(Button, PicturesAndMissingFiles) {
    Stage s;
    s.picture("a.png", 40, 30);
    s.picture("big.png", 80, 50);
    // Only the normal picture is essential: without it there is no button, while a missing pressed
    // picture still gives one, sized by the normal picture.
    EXPECT_EQ(Button::create("nowhere.png"), nullptr);
    auto b = Button::create("a.png", "nowhere_pressed.png");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getContentSize(), Size(40, 30));
    // A failed load returns false and keeps the picture shown before.
    EXPECT_FALSE(b->loadTextureNormal("nowhere2.png"));
    EXPECT_EQ(b->imageName(), "a.png");
    b->loadTextures("big.png", "big.png");
    EXPECT_EQ(b->getContentSize(), Size(80, 50));
    EXPECT_EQ(b->typeName(), std::string("Button"));
    // Each file that was not found is noted by name, including the pressed picture whose absence
    // did not stop the button.
    const auto& missing = s.engine.missing().names();
    for (const char* name : {"nowhere.png", "nowhere_pressed.png", "nowhere2.png"})
        EXPECT_NE(std::find(missing.begin(), missing.end(), name), missing.end()) << name;
}

TEST(Button, KeepsItsTouchesFromListenersBelowUnlessTold) {
    ButtonStage s;
    int below = 0;
    TouchListener* l = s.input().addTouchListener(s.holder);
    // Counts the touches that get past the button; returning true claims the touch for this
    // listener.
    l->onTouchBegan = [&](Touch*) { return ++below, true; };
    s.down({300, 200});
    s.up({300, 200});
    EXPECT_EQ(below, 0);
    s.button->setSwallowTouches(false);
    s.down({300, 200});
    s.up({300, 200});
    EXPECT_EQ(below, 1);
    s.button->setTouchEnabled(false); // a button whose touch is off lets the touch through
    // Swallowing is switched back on to show that it has no effect while the button's touch is
    // off.
    s.button->setSwallowTouches(true);
    s.down({300, 200});
    s.up({300, 200});
    EXPECT_EQ(below, 2);
    // Three taps were made but only two are in the journal: the last one, with touch off, reached
    // the listener below alone.
    EXPECT_EQ(s.journal, (std::vector<std::string>{"began", "ended", "began", "ended"}));
}

} // namespace
