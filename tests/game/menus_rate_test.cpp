// The rate popup: it pops open, lights its stars one by one, sends three stars and more to the store
// and fewer to e-mail (each behind the grown-ups' gate), and remembers the outcome in "close_clicked".
#include "menus_fixture.h"

#include "game/shell/app_links.h"

namespace {

// popup and stars point into the scene tree, so they may be used only while the popup is open.
class RatePopupTest : public MenusTest {
protected:
    // The home screen offers the popup on a day after the first launch's, one second after it opens.
    void openOnHome(int closeClicked = 0, int w = 1024, int h = 768) {
        launch(w, h, "2026-12-23");
        relaunch("2026-12-24");
        // Written before the home screen is reached, so the offer and the popup both start from
        // this count.
        run("store set close_clicked int " + std::to_string(closeClicked));
        ASSERT_TRUE(reach("Home", 3));
        wait(1.0);
        popup = one("class=RateLayer");
        ASSERT_NE(popup, nullptr);
        // Outlasts the opening animation, so taps land on a popup of full size.
        wait(0.35);
        // All stars start unlit and are found from left to right, so star n is stars[n - 1].
        stars = find("image=RateStarBtn1.png");
        ASSERT_EQ(stars.size(), 5u);
        takeEvents();
    }
    std::vector<bool> lit() const {
        std::vector<bool> out;
        // A star is lit by swapping the picture on the same node, so the pointers taken at opening
        // stay good.
        for (const eng::Node* s : stars) out.push_back(s->imageName() == "RateStarBtn2.png");
        return out;
    }
    bool open() const { return !find("class=RateLayer").empty(); }

    const eng::Node* popup = nullptr;
    std::vector<const eng::Node*> stars;
};

} // namespace

// Opens the popup by hand because openOnHome waits past the animation and drops the opening event,
// the two things checked here.
TEST_F(RatePopupTest, PopsOpenOverTheHomeScreen) {
    launch(1024, 768, "2026-12-23");
    relaunch("2026-12-24");
    ASSERT_TRUE(reach("Home", 3));
    wait(1.0);
    const eng::Node* p = one("class=RateLayer");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getScaleX(), 0);
    EXPECT_EQ(calls({"bridge"}), std::vector<std::string>{"bridge logEvent RateLayer_Open"});
    wait(0.15);
    // Half size after 0.15 s; the tolerance allows for the frame on which the animation starts.
    EXPECT_NEAR(p->getScaleX(), 0.5, 0.06);
    wait(0.2);
    EXPECT_FLOAT_EQ(p->getScaleX(), 1);
}

TEST_F(RatePopupTest, ItsPicturesInTheirPlacesAndOrder) {
    openOnHome(0, 1280, 720);
    struct Placed {
        const char* image;
        float x, y;
    };
    const Placed expected[] = {
        {"Black.png", 512, 384},         {"RatePopup.png", 512, 384},    {"Ratetitle.png", 520, 401},
        {"RateStarBtn1.png", 260, 302},  {"RateStarBtn1.png", 381, 302}, {"RateStarBtn1.png", 502, 302},
        {"RateStarBtn1.png", 622, 302},  {"RateStarBtn1.png", 741, 302}, {"RateBtn.png", 508, 166},
        {"Setting_close.png", 753, 652},
    };
    ASSERT_EQ(popup->childCount(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const eng::Node* n = popup->children()[i].get();
        EXPECT_EQ(n->imageName(), expected[i].image);
        EXPECT_EQ(n->getPosition(), (eng::Vec2{expected[i].x, expected[i].y}));
        // With equal z-orders the order of the children decides what is drawn on top, so the
        // table's order matters as much as its positions.
        EXPECT_EQ(n->getLocalZOrder(), 0);
    }
    // The backdrop covers the whole width of a wide screen.
    EXPECT_NEAR(popup->children()[0]->getScaleX(), bgS, 1e-6);
    // The backdrop is stretched sideways only.
    EXPECT_FLOAT_EQ(popup->children()[0]->getScaleY(), 1);
}

// Star n lights 0.2 * (n - 1) s after the tap, and the outcome follows 0.75 s after the last one.
// For three stars that is 0.4 + 0.75 = 1.15 s.
TEST_F(RatePopupTest, ThreeStarsLightOneByOneAndOpenTheStore1_15SecondsAfterTheTap) {
    openOnHome();
    tapNode(stars[2]);
    // The button sound marks the moment of the tap and is the zero point for the times below; a
    // negative value means it was not recorded.
    double tapped = timeOfCall("effect Other button.mp3");
    ASSERT_GE(tapped, 0);
    struct Step {
        double at;
        std::vector<bool> lit;
    };
    const Step steps[] = {
        {0.1, {true, false, false, false, false}},
        {0.3, {true, true, false, false, false}},
        {0.5, {true, true, true, false, false}},
        {1.1, {true, true, true, false, false}},
    };
    for (const Step& s : steps) {
        // Waiting for what is left until an absolute time keeps frame rounding from adding up over
        // the steps.
        wait(tapped + s.at - now());
        EXPECT_EQ(lit(), s.lit) << "at " << s.at;
    }
    EXPECT_TRUE(open());
    EXPECT_EQ(calls({"bridge"}), std::vector<std::string>{});
    wait(0.1);
    EXPECT_FALSE(open());
    // The popup goes on time; the store waits behind the grown-ups' gate.
    auto events = takeEvents();
    std::vector<std::string> seen;
    double outcomeAt = -1;
    for (const eng::RecordedEvent& e : events) {
        seen.push_back(describe(e));
        outcomeAt = e.t;
    }
    // Every event since the last look is listed, so this also shows that no link was opened before
    // the gate was answered.
    EXPECT_EQ(seen, std::vector<std::string>{"bridge logEvent RateLayer_OpenPlayStore2"});
    // Events happen on frames, so the outcome may be up to one frame off.
    EXPECT_NEAR(outcomeAt - tapped, 1.15, kFrame + 1e-6);
    EXPECT_EQ(store().getInt("close_clicked"), 6);
    ASSERT_NE(gate(), nullptr);
    answerGate(true);
    EXPECT_EQ(calls({"bridge", "url"}),
              (std::vector<std::string>{"bridge PlayTo", std::string("url ") + kStorePage}));
}

TEST_F(RatePopupTest, TwoStarsOrFewerOpenAnEmailAndSettleTheQuestion) {
    for (int star : {1, 2}) {
        SCOPED_TRACE(star);
        // Starting from 3 shows that the outcome stores 6 outright and does not just add one.
        openOnHome(3);
        tapNode(stars[star - 1]);
        wait(1.2);
        EXPECT_FALSE(open());
        EXPECT_EQ(calls({"bridge", "url"}), std::vector<std::string>{"bridge logEvent RateLayer_OpenEmail"});
        EXPECT_EQ(store().getInt("close_clicked"), 6);
        answerGate(true);
        EXPECT_EQ(calls({"bridge", "url"}),
                  (std::vector<std::string>{"bridge openEmail", std::string("url ") + kFeedbackMail}));
    }
}

// Rating stores 6 as well, so the sixth close settles the question in the same way.
TEST_F(RatePopupTest, CloseCountsUpToSixAndNoFurther) {
    struct Case {
        int before, after;
    };
    for (const Case& c : {Case{0, 1}, Case{4, 5}, Case{5, 6}}) {
        SCOPED_TRACE(c.before);
        openOnHome(c.before);
        tapNode(one("image=Setting_close.png"));
        // The popup stays for a moment after the tap: still there at 0.15 s, gone by 0.25 s.
        wait(0.15);
        EXPECT_TRUE(open());
        wait(0.1);
        EXPECT_FALSE(open());
        EXPECT_EQ(calls({"bridge", "url"}), std::vector<std::string>{"bridge logEvent RateLayer_CLose"});
        EXPECT_EQ(gate(), nullptr) << "closing leaves the game for nowhere";
        EXPECT_EQ(store().getInt("close_clicked"), c.after);
        // The home screen takes touches again once the popup is gone.
        tapNode(one("image=Setting_more.png"));
        EXPECT_EQ(calls({"bridge"}), std::vector<std::string>{"bridge logEvent more_event"});
    }
}

TEST_F(RatePopupTest, RateButtonGoesToTheStoreOnceAGrownUpLetsIt) {
    openOnHome(2);
    tapNode(one("image=RateBtn.png"));
    wait(0.25);
    EXPECT_FALSE(open());
    // The button logs its own event, without the 2 that ends the name logged for the stars.
    EXPECT_EQ(
        calls({"bridge", "effect"}),
        (std::vector<std::string>{"effect Other button.mp3", "bridge logEvent RateLayer_OpenPlayStore"}));
    EXPECT_EQ(store().getInt("close_clicked"), 6);
    answerGate(true);
    EXPECT_EQ(calls({"bridge"}), std::vector<std::string>{"bridge PlayTo"});
}

// Star 2 is tapped at 0 s and star 4 at 0.1 s. The first run would end at 0.2 + 0.75 = 0.95 s with
// an e-mail, the second at 0.1 + 0.6 + 0.75 = 1.45 s with the store. The earlier one wins and
// closes the popup.
TEST_F(RatePopupTest, ASecondStarTapStartsAgainButOnlyTheFirstOutcomeHappens) {
    openOnHome();
    tapNode(stars[1]);
    wait(0.1);
    tapNode(stars[3]);
    wait(0.5);
    // Stars already lit stay lit while the second run lights the rest.
    EXPECT_EQ(lit(), (std::vector<bool>{true, true, true, false, false}));
    wait(1.5);
    EXPECT_FALSE(open());
    EXPECT_EQ(calls({"bridge"}), std::vector<std::string>{"bridge logEvent RateLayer_OpenEmail"});
    answerGate(true);
    // Leaves time for a late second outcome to show itself, were there one.
    wait(1);
    EXPECT_EQ(calls({"bridge"}), std::vector<std::string>{"bridge openEmail"});
}

TEST_F(RatePopupTest, HomeNeverOffersItAgainOnceSettled) {
    openOnHome();
    tapNode(one("image=RateBtn.png"));
    wait(0.5);
    // Another new day, so the date alone would allow the offer; only the stored outcome holds it
    // back.
    relaunch("2026-12-25");
    ASSERT_TRUE(reach("Home", 3));
    // The offer comes one second after the home screen opens, so this waits past it.
    wait(1.5);
    EXPECT_FALSE(open());
    EXPECT_EQ(store().getInt("FirstMail"), 1);
}

TEST_F(RatePopupTest, StarsAreHitWhereTheyAreDrawnOnAWideScreen) {
    openOnHome(0, 1920, 1080);
    // On a 16:9 screen the layer is scaled by 0.75 across, so the star at x 741 is drawn near 512
    // + 229 * 0.75 = 684. The tap goes there, and the star must answer to it.
    tapNode(stars[4]);
    wait(0.9);
    EXPECT_EQ(lit(), (std::vector<bool>{true, true, true, true, true}));
    // Five stars: the last lights at 0.8 s and holds until 1.55 s.
    wait(0.7);
    EXPECT_EQ(calls({"bridge"}), std::vector<std::string>{"bridge logEvent RateLayer_OpenPlayStore2"});
    // The gate's keys are hit where they are drawn too.
    answerGate(true);
    EXPECT_EQ(calls({"bridge"}), std::vector<std::string>{"bridge PlayTo"});
}
