#pragma once
// The eight picture puzzles: frame and tray, and for every piece where it lies in the tray, at what
// scale, and the point it must cover to snap into its place. Also what a solved puzzle changes in its
// room, so that the room's next task is ready when the popup has gone.
#include "engine/core/geometry.h"

#include <span>

struct PuzzelPiece {
    eng::Vec2 tray = {};   // where the loose piece lies at the start
    eng::Vec2 target = {}; // the point the loose piece must cover to snap
    float scale = 1.0f;    // of the loose piece in the tray
    bool waits = false;    // hidden at the start; takes the tray place of the next piece that snaps
};

// What the room does once a puzzle is solved. A slot of 0 means none.
struct PuzzelFollowUp {
    int showSlot = 0;                // this room sprite changes its picture ...
    const char* showImage = nullptr; // ... to this one
    bool straighten = false;         // ... and stands upright again
    bool hint = false;               // a hand shows the next thing to tap ...
    eng::Vec2 hintAt = {};           // ... here,
    int hintAtSlot = 0;              // ... or at this room sprite when not 0
    int armSlot = 0;                 // the next room sprite waits for a tap
    bool finishLevel = false;        // the room's last task: the level ends a second later
};

struct PuzzelLayout {
    const char* frame = "PopUpPopup.png";
    eng::Vec2 framePos = {500, 405};
    float frameScaleX = 1.0f;
    const char* tray = "PopUpPanel.png";
    eng::Vec2 trayPos = {498, 106};
    float trayScaleY = 1.0f;
    // Cut pictures: every place image has the whole picture's size and is centred here. Otherwise
    // each place image stands on its piece's target.
    bool cut = false;
    eng::Vec2 picture = {};
    // A dragged piece grows to its place's size and shrinks back to the tray when let go.
    bool growWhileDragged = false;
    std::span<const PuzzelPiece> pieces;
    PuzzelFollowUp followUp = {};
};

inline constexpr int kPuzzelCount = 8;

// Puzzle 1 to 8; null for any other number.
const PuzzelLayout* puzzelLayoutOf(int puzzle);
