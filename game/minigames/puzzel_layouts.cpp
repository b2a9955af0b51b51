/*
 * Holds the fixed layouts of the picture puzzles and looks one up by its number. Each puzzle has
 * an array of pieces, giving a place in the tray and a target in the picture; pieces marked
 * `waits` have no tray place of their own. A second table joins each array with its frame and tray
 * settings and with what follows when the puzzle is done. Fields left out take the defaults of
 * their types, so a short entry is a complete one. All of it is constant and shared by every
 * caller.
 */
#include "game/minigames/puzzel_layouts.h"

namespace {

// The countryside (level 5's second picture).
constexpr PuzzelPiece kPuzzel1[] = {
    {.tray = {738, 94}, .target = {543, 498}},  {.tray = {250, 102}, .target = {335, 281}},
    {.tray = {535, 106}, .target = {462, 288}}, {.tray = {371, 107}, .target = {507, 244}},
    {.tray = {612, 107}, .target = {646, 293}},
};

// The sea under a rainbow (level 5's first picture).
constexpr PuzzelPiece kPuzzel2[] = {
    {.tray = {774, 107}, .target = {273, 453}}, {.tray = {230, 104}, .target = {368, 370}},
    {.tray = {351, 107}, .target = {397, 509}}, {.tray = {475, 118}, .target = {527, 406}},
    {.tray = {597, 115}, .target = {640, 398}}, {.tray = {689, 109}, .target = {754, 362}},
};

// The flower garden (level 3's picture on the wall).
constexpr PuzzelPiece kPuzzel3[] = {
    {.tray = {752, 103}, .target = {684, 411}}, {.tray = {470, 103}, .target = {678, 546}},
    {.tray = {616, 108}, .target = {539, 480}}, {.tray = {330, 107}, .target = {419, 479}},
    {.tray = {222, 103}, .target = {277, 471}},
};

// The pumpkin face.
constexpr PuzzelPiece kPuzzel4[] = {
    {.tray = {531, 110}, .target = {502, 450}, .scale = 0.25f},
    {.tray = {275, 105}, .target = {432, 470}, .scale = 0.8f},
    {.tray = {410, 104}, .target = {577, 470}, .scale = 0.8f},
    {.tray = {701, 109}, .target = {513, 366}, .scale = 0.5f},
};

// The haunted house.
constexpr PuzzelPiece kPuzzel5[] = {
    {.tray = {440, 105}, .target = {502.52f, 615.82f}, .scale = 0.45f},
    {.tray = {665, 105}, .target = {704.47f, 450.84f}, .scale = 0.45f},
    {.tray = {240, 105}, .target = {299.14f, 449.42f}, .scale = 0.45f},
    {.tray = {335, 105}, .target = {308.5f, 355}, .scale = 0.33f},
    {.tray = {780, 105}, .target = {703, 357}, .scale = 0.33f},
    {.tray = {550, 105}, .target = {509, 401}, .scale = 0.33f},
};

// The teddy bear.
constexpr PuzzelPiece kPuzzel6[] = {
    {.tray = {420, 105}, .target = {570.79f, 340.39f}, .scale = 0.56f},
    {.tray = {635, 105}, .target = {478.81f, 431.88f}, .scale = 0.56f},
    {.tray = {220, 105}, .target = {457.01f, 332.83f}, .scale = 0.56f},
    {.tray = {315, 105}, .target = {554.19f, 422.4f}, .scale = 0.56f},
    {.tray = {760, 105}, .target = {501.57f, 509.16f}, .scale = 0.56f},
    {.tray = {510, 105}, .target = {542.34f, 552.3f}, .scale = 0.56f},
    {.target = {448.47f, 546.61f}, .scale = 0.56f, .waits = true},
};

// The snowman.
constexpr PuzzelPiece kPuzzel7[] = {
    {.tray = {267.85f, 125}, .target = {447.53f, 347.59f}, .scale = 0.7f},
    {.tray = {720.59f, 125}, .target = {507.73f, 428.18f}, .scale = 0.7f},
    {.tray = {494.35f, 125}, .target = {585.48f, 334.31f}, .scale = 0.7f},
    {.target = {405.1f, 300.2f}, .scale = 1.0f, .waits = true},
    {.target = {577.9f, 506.87f}, .scale = 0.4f, .waits = true},
    {.target = {421.45f, 512.09f}, .scale = 0.45f, .waits = true},
    {.target = {501.1f, 608.8f}, .scale = 0.6f, .waits = true},
};

// The birthday cake, built from the bottom up.
constexpr PuzzelPiece kPuzzel8[] = {
    {.tray = {312, 170}, .target = {517, 300}, .scale = 0.32f},
    {.tray = {540, 186.31f}, .target = {514, 337}, .scale = 0.4f},
    {.tray = {732, 184.42f}, .target = {514, 380}, .scale = 0.4f},
    {.target = {512, 422}, .scale = 0.4f, .waits = true},
    {.target = {514, 538}, .scale = 0.4f, .waits = true},
};

// The order is the numbering: entry 0 is puzzle 1, so inserting or moving an entry renumbers those
// after it. The first three are cut from a picture, give its place and leave the scale of their
// pieces at the default; the other five set a scale for each piece. One entry too many does not
// compile, but raising kPuzzelCount without adding an entry does, and leaves a last layout made of
// defaults with no pieces listed for it.
constexpr PuzzelLayout kPuzzels[kPuzzelCount] = {
    {.cut = true,
     .picture = {501, 445},
     .pieces = kPuzzel1,
     .followUp = {.showSlot = 3,
                  .showImage = "5BgItem4.png",
                  .straighten = true,
                  .hint = true,
                  .hintAt = {152, 460},
                  .armSlot = 1}},
    {.cut = true,
     .picture = {498, 430},
     .pieces = kPuzzel2,
     .followUp = {.showSlot = 5, .showImage = "5BgItem5.png", .hint = true, .hintAtSlot = 3, .armSlot = 3}},
    {.cut = true,
     .picture = {500, 413},
     .pieces = kPuzzel3,
     .followUp =
         {.showSlot = 8, .showImage = "3BgItem8.png", .hint = true, .hintAt = {294, 587}, .armSlot = 2}},
    {.pieces = kPuzzel4, .followUp = {.hint = true, .hintAt = {457, 284}, .armSlot = 5}},
    {.pieces = kPuzzel5, .followUp = {.showSlot = 5, .showImage = "12BgItem51.png", .finishLevel = true}},
    {.frameScaleX = 0.7f, .pieces = kPuzzel6, .followUp = {.finishLevel = true}},
    {.frameScaleX = 0.7f,
     .trayPos = {498, 125},
     .trayScaleY = 1.5f,
     .pieces = kPuzzel7,
     .followUp = {.showSlot = 10, .showImage = "16BgItem12.png", .finishLevel = true}},
    {.frame = "PopUpPopup8.png",
     .framePos = {512, 384},
     .tray = "PopUpPanel8.png",
     .trayPos = {512, 180},
     .growWhileDragged = true,
     .pieces = kPuzzel8},
};

} // namespace

// Returns a pointer into the constant table: it stays valid for the whole run and must not be
// deleted. Puzzle 1 gives entry 0, the countryside, and puzzle 8 gives entry 7, the birthday cake.
const PuzzelLayout* puzzelLayoutOf(int puzzle) {
    // Numbers start at 1, so 0, negative numbers and anything above kPuzzelCount give null, which
    // the caller has to check for.
    if (puzzle < 1 || puzzle > kPuzzelCount) return nullptr;
    return &kPuzzels[puzzle - 1];
}
