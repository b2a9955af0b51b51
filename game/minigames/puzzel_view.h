#pragma once
// The picture puzzle popup over a room: a frame with the dark outlines of the missing pieces and a tray
// of loose pieces below it. The child drags each piece onto its place, where it snaps in; when the last
// one is in, the popup tells the room what comes next and removes itself. `SelectedPuzzel` names the
// puzzle (1 to 8); the room holds the popup under kPuzzelPopupTag and ignores its own touches meanwhile.
#include "engine/core/geometry.h"
#include "engine/core/layer.h"

#include <memory>
#include <vector>

namespace eng {
class Sprite;
struct Touch;
class TouchListener;
} // namespace eng

struct PuzzelLayout;

inline constexpr int kPuzzelPopupTag = 911;

class PuzzelView : public eng::Layer {
public:
    // A set-up popup for `SelectedPuzzel`, or null when there is no such puzzle.
    static std::unique_ptr<PuzzelView> create();
    bool init() override;
    const char* className() const override { return "PuzzelView"; }

private:
    void buildPicture();
    void buildPieces();
    void showFirstMove();

    bool onTouchBegan(eng::Touch* touch);
    void onTouchMoved(eng::Touch* touch);
    void onTouchEnded(eng::Touch* touch);

    void pickUp(int piece, eng::Vec2 at);
    bool coversTarget(int piece) const;
    void snapIntoPlace(int piece);
    void showInPlace(int piece);
    void bringWaitingPiece();
    void returnToTray();
    void finishPuzzle();
    void tellTheRoom();

    eng::Sprite* piece(int k) const { return loose[k - 1]; }

    const PuzzelLayout* layout = nullptr;
    int puzzle = 0;
    int remaining = 0;
    int selected = 0; // 1..n, 0 for none
    eng::Vec2 savedPosition;
    float savedScale = 1.0f;

    eng::Layer* holder = nullptr;
    std::vector<eng::Sprite*> places; // index k - 1: the outline, then the piece shown in its place
    std::vector<eng::Sprite*> loose;  // index k - 1
    eng::Sprite* handIcon = nullptr;
    eng::TouchListener* touchListener = nullptr;
};
