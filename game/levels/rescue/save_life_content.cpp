/*
 * Constant tables drive the rescue layer: one row set per level, and one tool table that both
 * levels share. Each level gathers its lists as spans over arrays with static storage, so the
 * pointer handed out stays valid for the whole run. The tool number is the index into the tool
 * table and into each level's target lists and counts, so a row must stand at its tool's number. A
 * count and its list belong together, because a tool goes home only when its remaining count falls
 * to zero.
 */
#include "game/levels/rescue/save_life_content.h"

namespace {

// The factor for iDiffX: with iDiffX at 40, x 80 on the left edge becomes 40 and x 819 on the
// right becomes 859. A point without an edge keeps its x.
constexpr float kLeft = -1, kRight = 1;

// ---- Level 21: the fish.

constexpr RescuePicture kFishScenery[] = {
    {.image = "22BgItem5.png", .at = {-100, 303, kLeft}},
    {.image = "18BgItem5.png", .at = {986, 307, kRight}},
    {.image = "18BgItem6.png", .at = {0, 122, kLeft}},
    {.image = "18BgItem3.png", .at = {0, 140, kLeft}},
    {.image = "18BgItem4.png", .at = {1050, 110, kRight}},
};

// A cut parks its point and takes one off the count, so these three rows need the count 3. cut()
// does not stop at the first hit: two lines under the probe are both cut in one move.
constexpr RescueTarget kFishLines[] = {
    {.at = {307, 449}, .slot = "18"},
    {.at = {383, 467}, .slot = "15"},
    {.at = {686, 322}, .slot = "17"},
};
// Only one shard can be held at a time, and the first row under the probe wins. The count drops on
// delivery to the plate, not on picking up.
constexpr RescueTarget kFishShards[] = {
    {.at = {583, 396}, .slot = "11"},
    {.at = {743, 400}, .slot = "12"},
    {.at = {378, 431}, .slot = "13"},
    {.at = {561, 518}, .slot = "14"},
};
// It has no slot because unlock() hides the whole chain list instead. The tool reads the front row
// without checking, so the list must not be empty.
constexpr RescueTarget kFishLock[] = {{.at = {490, 248}}};
// One oil slick over the whole fish: rubbing at any of these points fades it.
constexpr RescueTarget kFishOil[] = {
    {.at = {339, 449}, .slot = "7"}, {.at = {489, 554}, .slot = "7"}, {.at = {490, 421}, .slot = "7"},
    {.at = {586, 440}, .slot = "7"}, {.at = {684, 470}, .slot = "7"}, {.at = {658, 348}, .slot = "7"},
};
// Two rows are the minimum: finishPicking() bursts at the second scrub target when the last shard
// is delivered.
constexpr RescueTarget kFishMud[] = {
    {.at = {513, 391}, .slot = "9"},
    {.at = {569, 475}, .slot = "10"},
};
// Feeding is used up at this single point and keeps no count, which is why the counts end at tool
// 5.
constexpr RescueTarget kFishMouth[] = {{.at = {364, 373}}};
// These slots are hidden together, 1.7 seconds after the key reaches the lock: 1 for the key and
// 0.7 into the unlocking.
constexpr const char* kFishChains[] = {"1", "2", "3", "4", "5", "6"};

// Wiping counts 1 despite its six points, since they share slot 7 and clearing it once finishes
// the towel. At 0.01 a move, an opacity of 1 needs about 97 moves to reach 0.03, and the next one
// removes the slick.
constexpr RescueLevel kFish = {
    .level = 21,
    .skeleton = "Fish.json",
    .atlas = "Fish.atlas",
    .creatureAt = {567, 4},
    .creatureScale = 1.1f,
    .mood = "Idle",
    .scenery = kFishScenery,
    .targets = {{{}, kFishLines, kFishShards, kFishLock, kFishOil, kFishMud, kFishMouth}},
    .counts = {0, 3, 4, 1, 1, 2},
    .unlockSlots = kFishChains,
    .finalTapSlot = "8",
    .heldItem = "21Hurt2.png",
    .heldItemAt = {68, 15},
    .plateItemScale = 2.2f,
    .keyAt = {477, 215},
    .keyScale = 0.75f,
    .keyWobble = {{462, 200}, {462, 222}},
    .lastItem = "21Hurt1.png",
    .lastItemAt = {367, 375},
    .lastItemScaleX = 1.1f,
    .lastItemScaleY = 0.7f,
    .lastItemWait = 0,
    .towelHandFrom = {333, 467},
    .towelHandTo = {700, 404},
    .tapHandFrom = {335, 382},
    .tapHandTo = {400, 350},
    .finalTapArea = {.at = {325, 330}, .width = 100, .height = 100},
    .cutPieceScaleY = 1.5f,
    .wipeStep = 0.01f,
    .towelSoaks = true,
    .wipeBurstAtTarget = false,
    .wipeBurst = {575, 417},
    .scrubsSprites = false,
    .scrubDoneWait = 0.3,
    .feedsCreature = true,
};

// ---- Level 22: the maid. She stands near the right edge, so everything on her moves with it.

constexpr RescuePicture kMaidScenery[] = {
    {.image = "22BgItem6.png", .at = {74, 209, kLeft}},
    {.image = "22BgItem5.png", .at = {73, 280, kLeft}},
    {.image = "22BgItem4.png", .at = {78, 131, kLeft}},
    {.image = "18BgItem6.png", .at = {88, 42, kLeft}, .scale = 1.5f},
    {.image = "22BgItem3.png", .at = {37, 0, kLeft}},
    {.image = "22BgItem4.png", .at = {830, 203, kRight}},
    {.image = "18BgItem3.png", .at = {968, 278, kRight}},
    {.image = "18BgItem5.png", .at = {932, 330, kRight}},
    {.image = "22BgItem2.png", .at = {958, 126, kRight}},
    {.image = "18BgItem6.png", .at = {996, 36, kRight}},
};

// Five ropes, each with its own slot, match the count 5 below.
constexpr RescueTarget kMaidRopes[] = {
    {.at = {819, 425, kRight}, .slot = "R_1"}, {.at = {758, 384, kRight}, .slot = "R_2"},
    {.at = {714, 317, kRight}, .slot = "R_3"}, {.at = {641, 283, kRight}, .slot = "R_4"},
    {.at = {555, 238, kRight}, .slot = "R_5"},
};
constexpr RescueTarget kMaidSplinters[] = {
    {.at = {867, 463, kRight}, .slot = "S_1"},
    {.at = {858, 580, kRight}, .slot = "S_2"},
    {.at = {836, 524, kRight}, .slot = "S_3"},
};
constexpr RescueTarget kMaidLock[] = {{.at = {565, 134, kRight}}};
// Unlike the oil, each patch has its own slot, so all six must come off. One move wipes only the
// first visible patch under the probe.
constexpr RescueTarget kMaidDust[] = {
    {.at = {665, 342, kRight}, .slot = "D_1"}, {.at = {617, 247, kRight}, .slot = "D_2"},
    {.at = {528, 202, kRight}, .slot = "D_3"}, {.at = {739, 309, kRight}, .slot = "D_4"},
    {.at = {607, 272, kRight}, .slot = "D_5"}, {.at = {602, 289, kRight}, .slot = "D_6"},
};
// The soap tests the picture's own position and opacity here, not a slot. From 255, 49 moves of 5
// leave 10, which is below 11, so the 50th clears the stain.
constexpr RescueTarget kMaidStains[] = {
    {.at = {869, 422, kRight}, .sprite = "22Hurt1.png", .spriteScale = 1.5f, .spriteRotation = 45},
    {.at = {748, 369, kRight}, .sprite = "22Hurt2.png", .spriteScale = 1.5f},
};
constexpr const char* kMaidChains[] = {"1", "2", "3", "4", "5"};

// The feeding list is empty, so tool 6 must never become current on this level: its action takes
// the front row. The wipe burst point stays blank because bursts happen at each patch.
constexpr RescueLevel kMaid = {
    .level = 22,
    .skeleton = "Maid.json",
    .atlas = "Maid.atlas",
    .creatureAt = {615, 0, kRight},
    .creatureScale = 1.2f,
    .mood = "Cry",
    .scenery = kMaidScenery,
    .targets = {{{}, kMaidRopes, kMaidSplinters, kMaidLock, kMaidDust, kMaidStains, {}}},
    .counts = {0, 5, 3, 1, 6, 2},
    .unlockSlots = kMaidChains,
    .finalTapSlot = "Dust_4",
    .heldItem = "22Hurt3.png",
    .heldItemAt = {78, 20},
    .plateItemScale = 3.0f,
    .keyAt = {545, 116, kRight},
    .keyScale = 0.45f,
    .keyWobble = {{550, 110, kRight}, {545, 116, kRight}},
    .lastItem = "22Hurt4.png",
    .lastItemAt = {857, 507, kRight},
    .lastItemWait = 1.5,
    // The towel's hand sweeps over her dusty dress, which moves with the right edge.
    .towelHandFrom = {697, 203, kRight},
    .towelHandTo = {888, 331, kRight},
    .tapHandFrom = {830, 500, kRight},
    .tapHandTo = {875, 500, kRight},
    .finalTapArea = {.at = {830, 480, kRight}, .width = 70, .height = 60},
    .cutPieceScaleY = 1.0f,
    .wipeStep = 0.05f,
    .towelSoaks = false,
    .wipeBurstAtTarget = true,
    .wipeBurst = {},
    .scrubsSprites = true,
    .scrubDoneWait = 0,
    .feedsCreature = false,
};

} // namespace

// Offsets add up from the finger: with the cutter at (400, 300), the copy sits at (450, 325) and
// the probe at (480, 325).
const RescueTool kRescueToolTable[kToolCount + 1] = {
    {},
    {.icon = "22Tool1.png",
     .iconAt = {80, 498, kLeft},
     .copy = "22Tool11.png",
     .copyRotation = 90,
     .copyOffset = {50, 25},
     .probeOffset = {30, 0}},
    {.icon = "22Tool2.png",
     .iconAt = {82, 286, kLeft},
     .copy = "22Tool21.png",
     .copyRotation = -90,
     .copyOffset = {40, 50},
     .probeOffset = {35, 35}},
    {.icon = "22Tool4.png",
     .iconAt = {74, 520, kLeft},
     .copy = "22Tool41.png",
     .copyOffset = {40, 50},
     .probeOffset = {35, 35}},
    {.icon = "PanelTool4.png",
     .iconAt = {80, 365, kLeft},
     .iconScale = 0.6f,
     .copy = "PanelTool4.png",
     .copyScale = 0.7f,
     .copyOffset = {0, 60},
     .probeOffset = {-15, 15}},
    {.icon = "22Tool3.png",
     .iconAt = {78, 220, kLeft},
     .iconScale = 0.9f,
     .copy = "22Tool31.png",
     .copyOffset = {40, 50},
     .probeOffset = {35, 35}},
    {.icon = "21Tool161.png",
     .iconAt = {76, 519, kLeft},
     .iconScale = 0.9f,
     .copy = "21Tool162.png",
     .copyOffset = {0, 60},
     .probeOffset = {0, 0}},
};

// Callers must expect null, as the touch handlers do before they use the content.
const RescueLevel* rescueLevelOf(int level) {
    if (level == kFish.level) return &kFish;
    if (level == kMaid.level) return &kMaid;
    return nullptr;
}
