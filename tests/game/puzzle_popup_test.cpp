// The picture puzzle popup by touches: picking up, dragging, snapping while the finger is down, going
// back to the tray, the waiting pieces, puzzle 8's growing pieces, the hand that shows the first move,
// and the end: 1.5 s after the last piece the popup tells the room what comes next and goes.
#include "puzzle_fixture.h"

#include <algorithm>

namespace {

// A point next to the target that the piece's box does not reach from the tray: the drag ends short.
eng::Vec2 shortOf(eng::Vec2 from, eng::Vec2 to) {
    return from + (to - from) * 0.3f;
}

TEST_F(PuzzleTest, EveryPuzzleStartsWithItsTrayPiecesPickableAndItsTargetsOnTheFrame) {
    const int inTrayAtStart[] = {5, 6, 5, 4, 6, 6, 3, 3};
    for (int n = 1; n <= kPuzzelCount; ++n) {
        SCOPED_TRACE(n);
        open(n);
        eng::Rect frame = holder->children()[1]->getBoundingBox();
        eng::Rect tray = holder->children()[2]->getBoundingBox();
        int pickable = 0;
        for (int k = 1; k <= count(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_TRUE(frame.containsPoint(target(k)));
            EXPECT_EQ(place(k)->getOpacity(), 150);
            EXPECT_EQ(place(k)->getColor(), (eng::Color3B{0, 0, 0}));
            if (piece(k)->getOpacity() != 255) {
                EXPECT_EQ(piece(k)->getOpacity(), 0);
                continue;
            }
            ++pickable;
            // The whole loose piece lies on the tray, and from there it does not cover its target.
            eng::Rect box = piece(k)->getBoundingBox();
            EXPECT_TRUE(tray.containsPoint(box.origin)) << k << ": " << box.origin.x << " " << box.origin.y;
            EXPECT_TRUE(tray.containsPoint(box.origin + eng::Vec2{box.size.width, box.size.height}))
                << box.size.width << " " << box.size.height;
            EXPECT_FALSE(box.containsPoint(target(k)));
        }
        EXPECT_EQ(pickable, inTrayAtStart[n - 1]);
    }
}

TEST_F(PuzzleTest, APieceDroppedShortGoesBackToItsExactTrayPlaceAtZ1) {
    for (int n : {1, 4, 8}) {
        SCOPED_TRACE(n);
        open(n);
        const int k = 2;
        dragTowards(k, shortOf(trayPlace(k), target(k)));
        EXPECT_EQ(piece(k)->getLocalZOrder(), 10);
        EXPECT_EQ(effects(), std::vector<std::string>{"pickup.mp3"});
        up(piece(k)->getPosition());
        EXPECT_EQ(piece(k)->getPosition(), trayPlace(k));
        EXPECT_EQ(piece(k)->getLocalZOrder(), 1);
        EXPECT_EQ(piece(k)->getOpacity(), 255);
        EXPECT_EQ(place(k)->getOpacity(), 150);
        // Nothing is in hand any more: moving the finger moves nothing.
        move(target(k));
        EXPECT_EQ(piece(k)->getPosition(), trayPlace(k));
    }
}

TEST_F(PuzzleTest, APieceSnapsWhileStillDraggedAndTheFingerThenDragsNothing) {
    open(2);
    const int k = 3;
    ASSERT_TRUE(dragUntilSnapped(k));
    EXPECT_EQ(piece(k)->getOpacity(), 254);
    EXPECT_EQ(piece(k)->getPosition(), (eng::Vec2{999999, 999999}));
    EXPECT_EQ(place(k)->getOpacity(), 255);
    EXPECT_EQ(place(k)->getColor(), (eng::Color3B{255, 255, 255}));
    EXPECT_EQ(effects(), (std::vector<std::string>{"pickup.mp3", "Particle1.mp3"}));
    auto bursts = find("type=Particles");
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->parent(), popup);
    EXPECT_EQ(bursts[0]->getPosition(), target(k));
    EXPECT_EQ(bursts[0]->getLocalZOrder(), 100000);

    // It snapped before the drag's end: the rest of the drag and the release change nothing.
    move(trayPlace(k));
    up(trayPlace(k));
    EXPECT_EQ(piece(k)->getPosition(), (eng::Vec2{999999, 999999}));
    EXPECT_EQ(piece(k)->getLocalZOrder(), 10);
}

TEST_F(PuzzleTest, SnappedAndWaitingPiecesCannotBePickedUp) {
    open(6);
    // Each is laid on an empty spot of the tray where the finger then goes down.
    const eng::Vec2 spot = {860, 60};
    auto touchesNothingAt = [&](int k) {
        piece(k)->setPosition(spot);
        effects();
        down(spot);
        move(spot + eng::Vec2{30, 30});
        EXPECT_EQ(piece(k)->getPosition(), spot);
        EXPECT_TRUE(effects().empty());
        up(spot + eng::Vec2{30, 30});
    };
    ASSERT_EQ(piece(7)->getOpacity(), 0);
    touchesNothingAt(7);

    ASSERT_TRUE(dragUntilSnapped(3));
    up(target(3));
    ASSERT_EQ(piece(3)->getOpacity(), 254);
    touchesNothingAt(3);
    EXPECT_EQ(piece(3)->getOpacity(), 254);
}

TEST_F(PuzzleTest, WherePiecesOverlapTheLastOneUnderTheFingerStaysInHand) {
    open(1);
    eng::Vec2 spot = trayPlace(2);
    piece(4)->setPosition(spot);
    down(spot);
    EXPECT_EQ(effects(), std::vector<std::string>(2, "pickup.mp3"));
    move(spot + eng::Vec2{0, 40});
    EXPECT_EQ(piece(4)->getPosition(), (spot + eng::Vec2{0, 40}));
    EXPECT_EQ(piece(2)->getPosition(), spot);
    up(spot + eng::Vec2{0, 40});
    // Piece 4 was taken from where piece 2 lies, and goes back there.
    EXPECT_EQ(piece(4)->getPosition(), spot);
}

TEST_F(PuzzleTest, WaitingPiecesComeOneAtATimeIntoTheTrayPlaceJustFreed) {
    open(7);
    struct Step {
        int snapped;
        int appears;
    };
    const Step steps[] = {{2, 4}, {1, 5}, {4, 6}, {3, 7}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.snapped);
        eng::Vec2 freed = piece(s.snapped)->getPosition();
        ASSERT_TRUE(dragUntilSnapped(s.snapped));
        ASSERT_EQ(piece(s.snapped)->getOpacity(), 254);
        EXPECT_EQ(piece(s.appears)->getOpacity(), 255);
        EXPECT_EQ(piece(s.appears)->getPosition(), freed);
        for (int k = s.appears + 1; k <= count(); ++k) EXPECT_EQ(piece(k)->getOpacity(), 0) << k;
        up(target(s.snapped));
    }
}

TEST_F(PuzzleTest, Puzzle8PiecesGrowToTheirPlaceWhileDraggedAndShrinkBackWhenLetGo) {
    open(8);
    const int k = 2;
    const float trayScale = layout->pieces[k - 1].scale;
    ASSERT_FLOAT_EQ(piece(k)->getScaleX(), trayScale);
    down(trayPlace(k));
    EXPECT_FLOAT_EQ(piece(k)->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(piece(k)->getScaleY(), 1.0f);
    move(trayPlace(k) + eng::Vec2{10, 0});
    EXPECT_FLOAT_EQ(piece(k)->getScaleX(), 1.0f);
    up(trayPlace(k) + eng::Vec2{10, 0});
    EXPECT_FLOAT_EQ(piece(k)->getScaleX(), trayScale);
    EXPECT_FLOAT_EQ(piece(k)->getScaleY(), trayScale);
    EXPECT_EQ(piece(k)->getPosition(), trayPlace(k));

    // The other puzzles keep their tray scale in hand.
    open(4);
    down(trayPlace(1));
    EXPECT_FLOAT_EQ(piece(1)->getScaleX(), layout->pieces[0].scale);
}

TEST_F(PuzzleTest, TheHandShowsTheFirstMoveUntilTheFirstPickUpOnly) {
    open(5);
    eng::Node* h = hand();
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->isVisible());
    EXPECT_EQ(h->getGlobalZOrder(), 100);
    EXPECT_EQ(h->getAnchorPoint(), (eng::Vec2{0, 1}));
    wait(0.5);
    eng::Vec2 halfway = (trayPlace(1) + target(1)) * 0.5f;
    EXPECT_NEAR(h->getPositionX(), halfway.x, 12);
    EXPECT_NEAR(h->getPositionY(), halfway.y, 12);
    wait(0.6);
    EXPECT_NEAR(h->getPositionX(), trayPlace(1).x, 12) << "it starts over from piece 1";

    // A touch on no piece leaves it; the first pick-up hides it for good.
    down({900, 700});
    up({900, 700});
    EXPECT_TRUE(h->isVisible());
    dragTowards(3, shortOf(trayPlace(3), target(3)));
    EXPECT_FALSE(h->isVisible());
    up(trayPlace(3));
    wait(3);
    EXPECT_FALSE(h->isVisible());
}

TEST_F(PuzzleTest, TheSolvedPuzzleGoes1_5SecondsAfterItsLastPiece) {
    open(4);
    for (int k = 1; k < count(); ++k) solve(k);
    ASSERT_TRUE(dragUntilSnapped(count()));
    wait(1.5 - 1.0 / 60);
    EXPECT_TRUE(popupOpen());
    EXPECT_FLOAT_EQ(popup->getScaleX(), 1.0f);
    wait(2.0 / 60);
    EXPECT_FALSE(popupOpen());
}

TEST_F(PuzzleTest, TheSolvedPuzzleSetsUpTheRoomsNextTask) {
    struct Case {
        int puzzle;
        int slot; // changes picture; 0 when none does
        const char* image;
        int armed; // 0 when none
        bool hint;
        eng::Vec2 hintAt;
        bool finishes; // the level ends a second later
    };
    const Case cases[] = {
        {1, 3, "5BgItem4.png", 1, true, {152, 460}, false},
        {2, 5, "5BgItem5.png", 3, true, {330, 500}, false},
        {3, 8, "3BgItem8.png", 2, true, {294, 587}, false},
        {4, 0, nullptr, 5, true, {457, 284}, false},
        {5, 5, "12BgItem51.png", 0, false, {}, true},
        {6, 0, nullptr, 0, false, {}, true},
        {7, 10, "16BgItem12.png", 0, false, {}, true},
        {8, 0, nullptr, 0, false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.puzzle);
        open(c.puzzle, true);
        for (int k = 1; k <= count(); ++k) solve(k);
        wait(1.6);
        EXPECT_FALSE(popupOpen());
        for (const PuzzleRoomSlot& s : kPuzzleRoomSlots) {
            SCOPED_TRACE(s.slot);
            const eng::Sprite* sprite = room->slots[s.slot];
            EXPECT_EQ(sprite->imageName(), s.slot == c.slot ? c.image : "Black.png");
            // Only the picture of puzzle 1 was hanging askew, and it is straight again.
            EXPECT_EQ(sprite->getRotation(), s.slot == c.slot && c.puzzle == 1 ? 0 : s.rotation);
            EXPECT_EQ(sprite->getOpacity(), s.slot == c.armed ? 254 : 255);
        }
        const eng::Sprite* hand = room->slots[BathRoom::kHandSlot];
        EXPECT_EQ(hand->isVisible(), c.hint);
        if (c.hint) {
            EXPECT_EQ(hand->getPosition(), c.hintAt);
        }
        effects();
        wait(1.1);
        std::vector<std::string> heard = effects();
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "Particle2.mp3"), c.finishes ? 1 : 0);
    }
}

TEST_F(PuzzleTest, AnUnknownPuzzleNumberOpensNoPopup) {
    launch();
    for (int n : {0, 9, -1}) {
        SelectedPuzzel = n;
        EXPECT_EQ(PuzzelView::create(), nullptr) << n;
    }
}

} // namespace

// A second hand on the tray: a finger drags a piece to the frame's edge, another lands on a second piece,
// the first lifts, then the second. Both pieces lie in their tray places and the puzzle is still solved.
TEST_F(PuzzleTest, ASecondFingerNeitherTakesOverTheDragNorStrandsAPiece) {
    for (int n = 1; n <= kPuzzelCount; ++n) {
        SCOPED_TRACE(n);
        open(n);
        std::vector<int> pickable;
        for (int k = 1; k <= count(); ++k)
            if (piece(k)->getOpacity() == 255) pickable.push_back(k);
        ASSERT_GE(pickable.size(), 2u);
        const int first = pickable[0], second = pickable.back();
        const eng::Vec2 edge{trayPlace(first).x, 768};
        dragTowards(first, popup->convertToNodeSpace(edge));
        const eng::Vec2 other = onScreen(piece(second)->getPosition());
        runner->touchDown(other.x, other.y, 1), runner->stepFrame();
        runner->touchMove(other.x + 40, other.y + 40, 1), runner->stepFrame();
        runner->touchUp(edge.x, edge.y), runner->stepFrame();
        runner->touchUp(other.x + 40, other.y + 40, 1), runner->stepFrame();
        // On its way up the first may have passed over its place and snapped there.
        if (piece(first)->getOpacity() != 254) {
            EXPECT_EQ(piece(first)->getPosition(), trayPlace(first));
        }
        EXPECT_EQ(piece(second)->getPosition(), trayPlace(second));
        EXPECT_EQ(piece(second)->getOpacity(), 255);
        // Waiting pieces come into the tray as others snap: as many rounds as there are pieces.
        for (int round = 0; round < count(); ++round)
            for (int k = 1; k <= count(); ++k)
                if (piece(k)->getOpacity() == 255) solve(k);
        wait(3);
        EXPECT_FALSE(popupOpen()) << "the puzzle was solved";
    }
}
