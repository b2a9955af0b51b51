// Level 20, the dressing room of the sea-side house: a dress and a hat chosen from the item panel.
#include "engine/core/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/levels/room/bath_room.h"
#include "game/levels/room/scenery/levels.h"
#include "game/shell/game_state.h"
#include "game/shell/node_helpers.h"

#include <string>

namespace {

// Made as the first run of kRoom20, so the house and then the dressing are drawn over the stands.
constexpr SceneryPiece kStands[] = {
    {.slot = 11, .image = "20BgItem1.png", .x = 400, .y = 330},
    {.slot = 12, .image = "20BgItem2.png", .x = 660, .y = 330},
    {.slot = 13, .image = "20BgItem3.png", .x = 530, .y = 110},
};

// The dress on the first stand, the hat on the second, each with its shadow.
constexpr SceneryPiece kDressing[] = {
    {.slot = 21, .image = "20shadow1.png", .x = 400, .y = 185},
    {.slot = 23, .image = "20shadow2.png", .x = 660, .y = 400},
    {.slot = 22, .image = "20Item1.png", .x = 400, .y = 300},
    {.slot = 24, .image = "20Item10.png", .x = 660, .y = 450},
};

// A dirty visit still makes the dress, the hat and their shadows, only at opacity 0, so slots 21
// to 24 hold sprites either way. A finished room skips these changes and shows them at full
// opacity.
constexpr SceneryChange kDirty[] = {
    {.slot = 21, .opacity = 0},
    {.slot = 22, .opacity = 0},
    {.slot = 23, .opacity = 0},
    {.slot = 24, .opacity = 0},
};

constexpr int kItemButtons = 10;
constexpr float kButtonStep = 120;
constexpr float kButtonBase = 50;
constexpr float kScrollHeight = 1175;

void addItemButtons(BathRoom& room, eng::ScrollView& scroll, float panelWidth) {
    for (int i = 1; i <= kItemButtons; ++i) {
        eng::Button* button =
            scroll.addChild(eng::Button::create("20Panel" + std::to_string(i) + ".png"), 0, i);
        // Stored before the null test, so a picture that fails to load leaves null here. The index
        // is the picture's number, 1 to 10; entry 0 is not used by this loop.
        room.itemButtons[size_t(i)] = button;
        if (!button) continue;
        // Counted upwards from the bottom: button 1 sits at y 50 and button 10 at 9 × 120 + 50 =
        // 1130, just inside the 1175 of scroll height. More buttons or a larger step need a larger
        // kScrollHeight.
        button->setPosition(panelWidth * 0.5f, float(i - 1) * kButtonStep + kButtonBase);
        button->setZoomScale(0);
        button->setTouchEnabled(true);
        button->addTouchEventListener(
            [&room](eng::Button* sender, eng::TouchEventType type) { room.SelectItem(sender, int(type)); });
    }
}

// The panel waits off the left edge; its scroll view holds the ten decorations.
void addItemPanel(BathRoom& room, bool) {
    // The visible left edge is at -iDiffX, so the panel's x lies 220 beyond it on any screen
    // width.
    room.itemPanel = createSprite(&room, "20Panel.png", {80 - iDiffX - 300, 384});
    if (!room.itemPanel) return;
    eng::Size panel = room.itemPanel->getContentSize();
    room.itemScroll = room.itemPanel->addChild(eng::ScrollView::create());
    eng::ScrollView& scroll = *room.itemScroll;
    scroll.setPosition(0, 15);
    scroll.setContentSize({panel.width, panel.height * 0.93f});
    scroll.setInnerContainerSize({panel.width, kScrollHeight});
    scroll.setScrollBarEnabled(false);
    scroll.setBounceEnabled(true);
    scroll.setTouchEnabled(true);
    addItemButtons(room, scroll, panel.width);
    scroll.scrollToTop(0.001f, true);
}

} // namespace

// The panel function ignores its flag, so a finished room gets the item panel as well.
const RoomScenery kRoom20{
    .pieces = {kStands, kSeaHouse, kDressing},
    .dirtyChanges = kDirty,
    .extras = &addItemPanel,
};
