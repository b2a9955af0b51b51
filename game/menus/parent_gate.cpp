/*
 * Lays a multiplication question over a screen and runs the caller's callback only after the right
 * answer. open builds the gate and hands it to the screen as a child; init draws the question, the
 * keypad and the close button and shuts off input to what lies below. Each key adds a digit
 * through typeDigit, which judges the answer once it is long enough. A right or wrong answer, the
 * close button and the back key all end in finish, which takes the gate away.
 */
#include "game/menus/parent_gate.h"

#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/gfx/label.h"
#include "engine/platform/system.h"
#include "engine/ui/button.h"
#include "game/menus/button_press.h"
#include "game/shell/game_state.h"
#include "game/shell/node_helpers.h"

#include <cstdio>
#include <new>

using namespace eng;

namespace {

constexpr const char* kFont = "DroidSans-Bold.ttf";
constexpr const char* kKeyPicture = "ParentGateKey.png";

// Both numbers of the question come from three to nine: too hard to guess, easy for a grown-up.
constexpr int kLowest = 3;
// Entry 0 is the word for kLowest, so a number n is found at n - kLowest. The length also sets the
// range drawFactor draws from, so the two cannot drift apart.
constexpr const char* kNumberWords[] = {"three", "four", "five", "six", "seven", "eight", "nine"};

// Place and look of one text; an outline of 0 means none.
struct Text {
    float x, y, size;
    Color4B fill;
    int outline;
};
constexpr Color4B kInk{59, 42, 32, 255};
constexpr Text kTitle{.x = 512, .y = 632, .size = 54, .fill = {255, 122, 69, 255}, .outline = 4};
constexpr Text kQuestion{.x = 512, .y = 556, .size = 40, .fill = {122, 74, 26, 255}, .outline = 0};
constexpr Text kTyped{.x = 512, .y = 466, .size = 60, .fill = kInk, .outline = 0};
// The position is a placeholder: addKeys moves each digit to the middle of its key.
constexpr Text kDigit{.x = 0, .y = 0, .size = 64, .fill = {255, 255, 255, 255}, .outline = 3};

// Two rows of five keys, 1 to 5 above and 6 to 9 and 0 below, each as wide as a grown-up's finger.
constexpr float kKeyLeft = 224, kKeyStep = 144, kTopRowY = 330, kBottomRowY = 190;
constexpr int kKeysPerRow = 5;

constexpr double kPopTime = 0.3;

Label* addText(Node* parent, const std::string& text, const Text& style) {
    Label* label = parent->addChild(Label::createWithTTF(text, kFont, style.size, TextHAlignment::Center));
    if (!label) return nullptr;
    label->setTextColor(style.fill);
    if (style.outline) label->enableOutline({255, 255, 255, 255}, style.outline);
    label->setPosition(style.x, style.y);
    return label;
}

Vec2 keyPosition(int digit) {
    // The keypad reads 1 2 3 4 5 / 6 7 8 9 0.
    int slot = digit == 0 ? 9 : digit - 1;
    // Digit 7 has slot 6: lower row, second column, x = 224 + 144 = 368. Digit 0 has slot 9 and
    // ends the lower row at x = 800.
    float y = slot < kKeysPerRow ? kTopRowY : kBottomRowY;
    return {kKeyLeft + float(slot % kKeysPerRow) * kKeyStep, y};
}

// The remainder is 0 to 6, which gives a number from 3 to 9.
int drawFactor() {
    return kLowest + int(Engine::current().random().next() % std::size(kNumberWords));
}

} // namespace

ParentGate* ParentGate::open(Node* screen, std::function<void()> wayOut) {
    // A screen holds one gate at a time; a second request returns null and its callback is
    // dropped.
    if (!screen || screen->childByTag(kParentGateTag)) return nullptr;
    std::unique_ptr<ParentGate> gate(new (std::nothrow) ParentGate);
    if (!gate) return nullptr;
    gate->wayOut = std::move(wayOut);
    // On failure the unique_ptr frees the half-built gate, and the callback with it, without
    // running it.
    if (!gate->init()) {
        std::fprintf(stderr, "the grown-ups' gate could not be drawn, so the link stays closed\n");
        return nullptr;
    }
    // A finger already on the screen below lets go: from now on only the gate hears touches.
    director().input().cancelAllTouches();
    return screen->addChild(std::move(gate), kParentGateZ, kParentGateTag);
}

bool ParentGate::init() {
    if (!Layer::init()) return false;
    int first = drawFactor(), second = drawFactor();
    // Between 9 and 81, so one or two digits long.
    answer = first * second;

    createSprite(this, "Black.png", {512, 384}, bgS, 1.0f);
    createSprite(this, "ParentGatePanel.png", {512, 384});
    createSprite(this, "ParentGateAnswer.png", {kTyped.x, kTyped.y});
    addText(this, "Ask a grown-up", kTitle);
    question = addText(this,
                       std::string("What is ") + kNumberWords[first - kLowest] + " times " +
                           kNumberWords[second - kLowest] + "?",
                       kQuestion);
    typedLabel = addText(this, "", kTyped);
    // Without the question, the typed answer or the full keypad nobody could pass, so the gate
    // fails. A missing title or close button is tolerated, as the back key still closes it.
    if (!question || !typedLabel || !addKeys()) return false;

    if ((closeButton = addChild(Button::create("Setting_close.png")))) {
        closeButton->setPosition(848, 680);
        closeButton->addTouchEventListener([this](Button*, TouchEventType type) {
            if (type != TouchEventType::Ended) return;
            playEffect(kButtonSound);
            finish(false);
        });
    }

    // Nothing under the gate hears a touch or the back key while it is open; back closes it.
    TouchListener* shield = director().input().addTouchListener(this);
    shield->setSwallowTouches(true);
    shield->setModal(true);
    // Returning true claims the touch, and with swallowing on it goes no further.
    shield->onTouchBegan = [](Touch*) { return true; };
    KeyListener* back = director().input().addKeyListener(this);
    back->setSwallowKeys(true);
    back->onKeyReleased = [this](KeyCode key) {
        if (key == KeyCode::Back) finish(false);
    };

    setScale(0);
    run(scaleTo(kPopTime, 1.0f));
    return true;
}

bool ParentGate::addKeys() {
    for (int digit = 0; digit < int(keys.size()); ++digit) {
        Button* key = addChild(Button::create(kKeyPicture));
        if (!key) return false;
        key->setPosition(keyPosition(digit));
        Size size = key->getContentSize();
        Label* face = addText(key, std::to_string(digit), kDigit);
        if (!face) return false;
        face->setPosition(size.width / 2, size.height / 2);
        // The digit is captured by value, so each key keeps its own after the loop has moved on.
        key->addTouchEventListener([this, digit](Button*, TouchEventType type) {
            if (type == TouchEventType::Ended) typeDigit(digit);
        });
        keys[size_t(digit)] = key;
    }
    return true;
}

void ParentGate::typeDigit(int digit) {
    playEffect(kButtonSound);
    typed += char('0' + digit);
    typedLabel->setString(typed);
    std::string wanted = std::to_string(answer);
    // Judged as soon as the lengths match, with no confirm or delete key. For 56, a 5 waits for
    // more, 56 passes and 65 closes the gate. finish may destroy this object, so nothing may
    // follow it here.
    if (typed.size() == wanted.size()) finish(typed == wanted);
}

void ParentGate::finish(bool right) {
    // Moved into a local first, because removing the gate from its parent can destroy it together
    // with its members.
    std::function<void()> goAhead = right ? std::move(wayOut) : nullptr;
    wayOut = nullptr;
    removeFromParent();
    // Runs last and touches only the local, so the callback finds the screen already without the
    // gate.
    if (goAhead) goAhead();
}
