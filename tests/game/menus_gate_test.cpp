// The grown-ups' gate before every way out of the game: the web pages, sharing, the store and e-mail
// open only after the right answer, never after a wrong one, the close button or the back key; while
// the gate is open nothing under it hears a touch; each opening asks a new question.
#include "menus_fixture.h"

#include "engine/backend/software_graphics.h"
#include "game/shell/app_links.h"

#include <functional>
#include <set>

namespace {

class GateTest : public MenusTest {
protected:
    // The rate popup on the home screen: offered on a day after the first launch's, to a player who
    // has not answered it yet (the cases share one data folder).
    void openRatePopupOnHome() {
        launch(1024, 768, "2026-12-23");
        relaunch("2026-12-24");
        run("store set close_clicked int 0");
        run("store set FirstMail int 0");
        ASSERT_TRUE(reach("Home", 3));
        wait(1.35);
        ASSERT_EQ(find("class=RateLayer").size(), 1u);
    }
    // The rate popup on the map: offered on the fifth tap on a level since the last offer.
    void openRatePopupOnMap() {
        launchToHome();
        run("store set close_clicked int 0");
        isFirst = false;
        RateCounter = 5;
        routeTo(100, "LevelScreen");
        wait(2.35);
        ASSERT_EQ(find("class=RateLayer").size(), 1u);
    }
    void tapImage(const std::string& image) { tapNode(one("image=" + image)); }
    // The platform calls since the last look that take the player out of the game (or make the picture
    // to share); the analytics of the presses are left out.
    std::vector<std::string> waysOut() {
        std::vector<std::string> out;
        for (const std::string& c : calls({"url", "png", "bridge"}))
            if (c.rfind("bridge logEvent", 0) != 0) out.push_back(c);
        return out;
    }
    std::string typedDigits() const {
        for (const auto& child : gate()->children())
            if (child->textValue() &&
                child->textValue()->find_first_not_of("0123456789") == std::string::npos)
                return *child->textValue();
        return "?";
    }
};

struct WayOut {
    const char* name;
    const char* screen;
    std::function<void()> open; // from launch to the gate just opened
    // What a right answer lets happen, each line by its beginning.
    std::vector<std::string> behind;
};

enum class Answer { Right, Wrong, Close, Back };

} // namespace

TEST_F(GateTest, EveryWayOutOpensOnlyAfterTheRightAnswer) {
    const WayOut exits[] = {
        {"privacy page",
         "Home",
         [this] {
             launchToHome();
             tapImage("PrivacyPolicy.png");
         },
         {std::string("url ") + kPrivacyPage}},
        {"more games",
         "Home",
         [this] {
             launchToHome();
             tapImage("Setting_more.png");
         },
         {std::string("url ") + kDeveloperPage}},
        {"share",
         "Home",
         [this] {
             launchToHome();
             eng::installSoftwareGraphics(*engine);
             tapImage("Setting_share.png");
         },
         {"png Glimmerhome.png", "bridge ShareTo Glimmerhome.png", "url file://"}},
        {"home's rate button",
         "Home",
         [this] {
             launchToHome();
             tapImage("Setting_Rate_Us.png");
         },
         {"bridge PlayTo", std::string("url ") + kStorePage}},
        {"three stars on the home screen",
         "Home",
         [this] {
             openRatePopupOnHome();
             tap({502, 302});
             wait(1.2);
         },
         {"bridge PlayTo", std::string("url ") + kStorePage}},
        {"one star: e-mail",
         "Home",
         [this] {
             openRatePopupOnHome();
             tap({260, 302});
             wait(0.8);
         },
         {"bridge openEmail", std::string("url ") + kFeedbackMail}},
        {"the map's rate popup",
         "LevelScreen",
         [this] {
             openRatePopupOnMap();
             tapImage("RateBtn.png");
             wait(0.25);
         },
         {"bridge PlayTo", std::string("url ") + kStorePage}},
    };
    const std::pair<Answer, const char*> answers[] = {
        {Answer::Right, "right"}, {Answer::Wrong, "wrong"}, {Answer::Close, "close"}, {Answer::Back, "back"}};
    for (const WayOut& w : exits) {
        for (auto [answer, answerName] : answers) {
            SCOPED_TRACE(std::string(w.name) + ", " + answerName);
            w.open();
            ASSERT_NE(gate(), nullptr);
            wait(0.35);
            EXPECT_TRUE(waysOut().empty());

            int right = gateAnswer();
            ASSERT_GE(right, 9);
            std::string digits = std::to_string(right);
            if (answer == Answer::Wrong) digits.back() = char('0' + (digits.back() - '0' + 1) % 10);
            // Every digit but the last shows in the box and opens nothing yet.
            for (size_t i = 0; i + 1 < digits.size(); ++i) tapGateKey(digits[i] - '0');
            EXPECT_EQ(typedDigits(), digits.substr(0, digits.size() - 1));
            EXPECT_TRUE(waysOut().empty());

            if (answer == Answer::Right || answer == Answer::Wrong) tapGateKey(digits.back() - '0');
            if (answer == Answer::Close) tapImage("Setting_close.png");
            if (answer == Answer::Back) run("key back");
            EXPECT_EQ(gate(), nullptr);
            wait(0.5);
            std::vector<std::string> seen = waysOut();
            if (answer != Answer::Right) {
                EXPECT_EQ(seen, std::vector<std::string>{});
            } else {
                ASSERT_EQ(seen.size(), w.behind.size()) << ::testing::PrintToString(seen);
                for (size_t i = 0; i < seen.size(); ++i)
                    EXPECT_EQ(seen[i].rfind(w.behind[i], 0), 0u) << seen[i];
            }
            // Whatever the answer, the player stays where they were: the back key closed only the gate.
            EXPECT_EQ(screen(), w.screen);
            EXPECT_TRUE(calls({"exit"}).empty());
        }
    }
}

TEST_F(GateTest, TouchesUnderTheOpenGateReachNothing) {
    launchToHome();
    tapImage("PrivacyPolicy.png");
    wait(2.5);
    takeEvents();
    // The home buttons lie under the gate's board or its backdrop (the sound button under a key).
    for (const char* image : {"HomePlay.png", "Setting_Rate_Us.png", "Setting_more.png", "Setting_share.png",
                              "PrivacyPolicy.png"}) {
        tapImage(image);
        wait(0.5);
    }
    run("drag 100 100 900 700");
    // A grown-up's thumb resting on the board does not let a child's finger through beside it.
    run("down 512 120 1");
    tapImage("HomePlay.png");
    run("up 512 120 1");
    wait(1.5);
    EXPECT_EQ(screen(), "Home");
    EXPECT_TRUE(isSound);
    EXPECT_EQ(calls(), std::vector<std::string>{}) << "not even a click";
    ASSERT_NE(gate(), nullptr);

    // On the map the gate keeps the map from dragging and its icons from being chosen.
    openRatePopupOnMap();
    tapImage("RateBtn.png");
    wait(0.6);
    ASSERT_NE(gate(), nullptr);
    takeEvents();
    const eng::Node* icon = one("image=Level1_0.png");
    eng::Vec2 before = centre(icon);
    run("drag 300 650 900 650");
    tapNode(icon);
    wait(1.5);
    EXPECT_EQ(centre(icon), before);
    EXPECT_EQ(calls({"bridge", "effect"}), std::vector<std::string>{});
    EXPECT_EQ(screen(), "LevelScreen");
}

TEST_F(GateTest, EachOpeningAsksANewQuestionFromThreeToNine) {
    launchToHome();
    std::set<std::string> questions, numbers;
    for (int i = 0; i < 40; ++i) {
        tapImage("PrivacyPolicy.png");
        ASSERT_NE(gate(), nullptr);
        wait(0.35);
        std::string asked;
        for (const eng::Node* label : find("type=Label"))
            if (label->textValue()->rfind("What is ", 0) == 0) asked = *label->textValue();
        questions.insert(asked);
        EXPECT_EQ(typedDigits(), "") << "a new gate starts with an empty box";
        tapGateKey(1); // one digit typed, then the gate closed: the next starts afresh
        run("key back");
        wait(0.5);
        char a[16] = {}, b[16] = {};
        ASSERT_EQ(std::sscanf(asked.c_str(), "What is %15s times %15[a-z]?", a, b), 2) << asked;
        numbers.insert(a), numbers.insert(b);
    }
    EXPECT_GT(questions.size(), 20u);
    EXPECT_EQ(numbers, (std::set<std::string>{"three", "four", "five", "six", "seven", "eight", "nine"}));
    EXPECT_TRUE(waysOut().empty());
}
