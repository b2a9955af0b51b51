// The panel tools held over the dirt of room 1: how fast a piece fades, which piece goes first, what a
// release in the middle keeps, and the hint arrows over what is left.
#include "room_cleaning_fixture.h"

#include <algorithm>

namespace {

class RoomToolsTest : public RoomCleaningTest {
protected:
    // Room 1 with its trash gone and the web brush at home.
    void openAtTools() {
        openRoom(1);
        throwAllTrash();
        ASSERT_EQ(bin->stage, 1);
    }
    // An arrow counts as shown by its x alone; one that is not in use is expected at 5000 or
    // beyond.
    int arrowsShown() const {
        return int(std::count_if(bin->hintArrows.begin(), bin->hintArrows.end(),
                                 [](const eng::Sprite* a) { return a->getPositionX() < 5000; }));
    }
    bool arrowShown(size_t i) const { return bin->hintArrows[i]->getPositionX() < 5000; }

    // The box checked is twice the tip's size and centred on the piece: a tip 100 wide reaches 50
    // to each side, the box 100. The margin keeps neighbours clear even when the tip is a little
    // off.
    bool aloneUnderTip(const std::vector<eng::Sprite*>& dirt, size_t i) const {
        eng::Size tip = bin->toolTip->getContentSize();
        eng::Vec2 c = dirt[i]->getBoundingBox().center();
        eng::Rect box{c.x - tip.width, c.y - tip.height, 2 * tip.width, 2 * tip.height};
        for (size_t j = 0; j < dirt.size(); ++j)
            if (j != i && dirt[j]->getBoundingBox().intersectsRect(box)) return false;
        return true;
    }

    // Two pieces of the tool's dirt whose boxes overlap, the earlier first; false when there are none.
    bool overlappingPair(int t, size_t& first, size_t& second) {
        // The second index starts after the first, so no piece is paired with itself. On false,
        // first equals the list's size and must not be used as an index.
        auto& dirt = dirtOf(t);
        for (first = 0; first < dirt.size(); ++first)
            for (second = first + 1; second < dirt.size(); ++second)
                if (dirt[first]->getBoundingBox().intersectsRect(dirt[second]->getBoundingBox())) return true;
        return false;
    }
};

} // namespace

TEST_F(RoomToolsTest, AWebHeldUnderTheBrushFadesBySixAStepAndGoesBelowFiftyOne) {
    openAtTools();
    eng::Sprite* web = bin->webs[0];
    takeEvents();
    pickUpTool();
    EXPECT_EQ(count(effects(), "effect pickup.mp3"), 1);
    EXPECT_EQ(arrowsShown(), 4) << "one arrow over each web";
    tipOnto(web);

    // Only changes are recorded, so a frame without a step adds nothing. The cap of 120 frames
    // turns a web that never fades into a failed check instead of an endless loop.
    std::vector<int> seen{web->getOpacity()};
    for (int f = 0; f < 120 && web->getOpacity() != 0; ++f) {
        frames(1);
        if (web->getOpacity() != seen.back()) seen.push_back(web->getOpacity());
    }
    // 255, 249, ... 51, 45, one or two steps a frame; then the step that finds it below 51 finishes it.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.back(), 0);
    // 34 steps of 6 lead from 255 to 51, which is not yet below 51, so a 35th gives 45 and the
    // 36th finishes the web.
    EXPECT_EQ(seen[seen.size() - 2], 45);
    // The last entry is left out because the final drop, 45 to 0, is neither one step nor two.
    for (size_t i = 1; i + 1 < seen.size(); ++i) {
        int fade = seen[i - 1] - seen[i];
        EXPECT_TRUE(fade == 6 || fade == 12) << "from " << seen[i - 1] << " to " << seen[i];
    }
    EXPECT_EQ(bin->websLeft, 3);
    EXPECT_FALSE(arrowShown(0));
    EXPECT_EQ(bin->brushOverlay->getOpacity(), 100) << "the brush looks dirtier";
    auto heard = effects();
    EXPECT_EQ(count(heard, "effect Particle1.mp3"), 1);
    EXPECT_GE(count(heard, "effect webclean.mp3"), 1);

    // Rubbing goes at its own pace: 36 steps of 0.015 s, however the finger moves.
    frames(30);
    EXPECT_EQ(web->getOpacity(), 0);
    EXPECT_EQ(bin->webs[1]->getOpacity(), 255);
}

TEST_F(RoomToolsTest, TwoPiecesUnderTheTipAreRubbedOneAfterTheOther) {
    openAtTools();
    cleanUpTo(2);
    wait(1.6);
    size_t first = 0, second = 0;
    ASSERT_TRUE(overlappingPair(2, first, second)) << "room 1 has floor dust that overlaps";
    eng::Sprite* a = bin->floorDust[first];
    eng::Sprite* b = bin->floorDust[second];
    eng::Rect both = a->getBoundingBox();
    eng::Rect other = b->getBoundingBox();
    // The larger left edge and the smaller right edge bound the shared strip: spans 100 to 200 and
    // 160 to 260 share 160 to 200, middle 180. With y done the same way, the point lies in both
    // boxes.
    eng::Vec2 middle{(std::max(both.minX(), other.minX()) + std::min(both.maxX(), other.maxX())) / 2,
                     (std::max(both.minY(), other.minY()) + std::min(both.maxY(), other.maxY())) / 2};

    pickUpTool();
    move(middle - tipFromFinger);
    for (int f = 0; f < 300 && a->getOpacity() != 0; ++f) {
        frames(1);
        // This also runs after the frame that finishes the earlier piece, so the later one must
        // not start in that same frame.
        ASSERT_EQ(b->getOpacity(), 255) << "the later one waits while the earlier one fades";
    }
    EXPECT_EQ(a->getOpacity(), 0);
    frames(10);
    EXPECT_LT(b->getOpacity(), 255) << "then the later one is taken";
    EXPECT_EQ(bin->mopOverlay->getOpacity() > 0, true);
}

TEST_F(RoomToolsTest, AToolLetGoMidStainKeepsItsFadeAndShowsArrowsOnlyOverWhatIsLeft) {
    openAtTools();
    pickUpTool();
    tipOnto(bin->webs[0]);
    for (int f = 0; f < 120 && bin->webs[0]->getOpacity() != 0; ++f) frames(1);
    tipOnto(bin->webs[1]);
    frames(10);
    // Ten frames of at most two steps take off no more than 120, which leaves 135 or above. At 0
    // or 255 the later comparisons would prove nothing.
    const int partial = bin->webs[1]->getOpacity();
    ASSERT_LT(partial, 255);
    ASSERT_GT(partial, 0);

    takeEvents();
    up(lastFinger);
    EXPECT_EQ(bin->toolInHand, Dustbin::kNone);
    EXPECT_FALSE(bin->toolsTicking);
    EXPECT_EQ(arrowsShown(), 0);
    EXPECT_EQ(bin->toolTip->getPositionX(), 999999);
    EXPECT_EQ(bin->panel->homeButton->getScaleX(), 1);
    EXPECT_EQ(count(effects(), "effect putback.mp3"), 1);
    wait(0.25);
    EXPECT_EQ(bin->tools[1]->getPosition(), bin->toolHome[1]);
    EXPECT_EQ(bin->tools[1]->getNumberOfRunningActions(), 1) << "pulses at home";
    wait(1);
    EXPECT_EQ(bin->webs[1]->getOpacity(), partial);

    pickUpTool();
    EXPECT_EQ(arrowsShown(), 3);
    EXPECT_FALSE(arrowShown(0)) << "the finished web has no arrow";
    EXPECT_TRUE(arrowShown(1)) << "the half-clean one still has";
    tipOnto(bin->webs[1]);
    frames(3);
    EXPECT_LT(bin->webs[1]->getOpacity(), partial) << "and carries on from where it was";
}

TEST_F(RoomToolsTest, LiftingTheFingerMidRubSilencesTheToolAtOnce) {
    openAtTools();
    pickUpTool();
    tipOnto(bin->webs[0]);
    frames(2);
    ASSERT_TRUE(soundON) << "the brush is rubbing and its sound is playing";
    // Earlier events are dropped so that the stop found below can only come from the release.
    takeEvents();
    up(lastFinger);
    EXPECT_FALSE(takeEvents("stopEffect").empty());
}

TEST_F(RoomToolsTest, TheSprayPassesOverAStainItHasAlreadyWetted) {
    openAtTools();
    cleanUpTo(3);
    wait(1.6);
    ASSERT_EQ(bin->stage, 3);
    // A stain alone under the tip when the tip is on its centre.
    size_t i = 0;
    while (i < bin->wallDirt.size() && !aloneUnderTip(bin->wallDirt, i)) ++i;
    ASSERT_LT(i, bin->wallDirt.size());
    // The spot, the stain and the hint arrow share index i. Wetting raises the spot's opacity to
    // 255, while a web fades to 0.
    eng::Sprite* spot = bin->waterSpots[i];
    pickUpTool();
    EXPECT_EQ(bin->hintArrows[i]->getRotation(), -150);
    tipOnto(bin->wallDirt[i]);
    for (int f = 0; f < 300 && spot->getOpacity() != 255; ++f) frames(1);
    ASSERT_EQ(spot->getOpacity(), 255);
    const int left = bin->waterSpotsLeft;
    takeEvents();

    // If a full spot were taken again, these extra frames would lower the count or play the sound
    // a second time.
    frames(60);
    EXPECT_EQ(spot->getOpacity(), 255);
    EXPECT_EQ(bin->waterSpotsLeft, left);
    EXPECT_EQ(count(effects(), "effect Particle1.mp3"), 0);

    up(lastFinger);
    wait(0.3);
    // The release hides the arrows, so they are read after a fresh pickup.
    pickUpTool();
    EXPECT_FALSE(arrowShown(i));
    EXPECT_EQ(arrowsShown(), int(bin->wallDirt.size()) - 1);
}
