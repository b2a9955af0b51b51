#pragma once
// The menus played in process: the game launched as the headless host launches it, with helpers to
// reach a menu screen, find its nodes and read the platform calls it made.
#include "support/game_fixture.h"

#include "engine/core/director.h"
#include "engine/core/layer.h"
#include "engine/core/sprite.h"
#include "engine/platform/event_log.h"
#include "engine/platform/settings_store.h"
#include "game/shell/game_state.h"
#include "game/shell/scene_router.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

inline constexpr double kFrame = 1.0 / 60;

class MenusTest : public GameFixture {
protected:
    // Launches and waits for the home screen (the splash takes 2.5 s).
    void launchToHome(int w = 1024, int h = 768, const std::string& date = "2026-12-23") {
        launch(w, h, date);
        ASSERT_TRUE(reach("Home", 3)) << screen();
    }

    // Opens a screen through the router, as a screen that leaves does, and waits for it.
    void routeTo(int nextNo, const std::string& screenName) {
        NextNo = nextNo;
        goThroughLoading();
        ASSERT_TRUE(reach(screenName, 6)) << screen();
    }

    double now() const { return engine->director().time(); }
    void wait(double seconds) { run("wait " + std::to_string(seconds)); }
    void tap(eng::Vec2 at) { run("tap " + std::to_string(at.x) + " " + std::to_string(at.y)); }

    // The running scene's layer.
    eng::Node* screenLayer() const {
        eng::Scene* s = engine->director().getRunningScene();
        return s && !s->children().empty() ? s->children().front().get() : nullptr;
    }
    // The one node the selector matches (a test failure when there is not exactly one).
    const eng::Node* one(const std::string& selector) const {
        auto found = find(selector);
        EXPECT_EQ(found.size(), 1u) << selector;
        return found.size() == 1 ? found.front() : nullptr;
    }
    eng::Node* mutableOne(const std::string& selector) const { return const_cast<eng::Node*>(one(selector)); }

    eng::SettingsStore& store() { return engine->settings(); }

    // The grown-ups' gate open on the running screen, or null.
    const eng::Node* gate() const {
        auto found = find("class=ParentGate");
        return found.size() == 1 ? found.front() : nullptr;
    }
    // The gate's question, "What is seven times eight?", read back into its answer; -1 when unreadable.
    int gateAnswer() const {
        static const char* const words[] = {"zero", "one", "two",   "three", "four",
                                            "five", "six", "seven", "eight", "nine"};
        auto number = [](const std::string& word) {
            for (int n = 0; n < 10; ++n)
                if (word == words[n]) return n;
            return -1;
        };
        for (const eng::Node* label : find("type=Label")) {
            char a[16] = {}, b[16] = {};
            if (std::sscanf(label->textValue()->c_str(), "What is %15s times %15[a-z]?", a, b) == 2)
                return number(a) < 0 || number(b) < 0 ? -1 : number(a) * number(b);
        }
        return -1;
    }
    // Taps the gate's keys, once it has popped open: the right answer, or one with its last digit wrong.
    void answerGate(bool right) {
        wait(0.35);
        int answer = gateAnswer();
        ASSERT_GT(answer, 0) << "no question to answer";
        std::string digits = std::to_string(answer);
        if (!right) digits.back() = char('0' + (digits.back() - '0' + 1) % 10);
        for (char d : digits) tapGateKey(d - '0');
    }
    void tapGateKey(int digit) {
        const eng::Node* key = nullptr;
        if (const eng::Node* g = gate())
            for (const auto& child : g->children())
                for (const auto& face : child->children())
                    if (face->textValue() && *face->textValue() == std::to_string(digit)) key = child.get();
        ASSERT_NE(key, nullptr) << "no key " << digit;
        tapNode(key);
    }

    // The platform calls since the last look, each as one short line: "effect Other button.mp3",
    // "bridge logEvent share_event", "url https://...", "png Glimmerhome.png", "volume 0 0", "exit".
    std::vector<std::string> calls(const std::vector<std::string>& kinds = {"effect", "bridge", "url", "png",
                                                                            "volume", "exit"}) {
        std::vector<std::string> out;
        for (const eng::RecordedEvent& e : takeEvents()) {
            bool wanted = false;
            for (const std::string& k : kinds) wanted = wanted || k == e.kind;
            if (wanted) out.push_back(describe(e));
        }
        return out;
    }

    // The time of the first call since the last look that reads as `line`; -1 when there is none.
    double timeOfCall(const std::string& line) {
        for (const eng::RecordedEvent& e : takeEvents())
            if (describe(e) == line) return e.t;
        return -1;
    }

    static std::string describe(const eng::RecordedEvent& e) {
        auto number = [&](const char* key) {
            const eng::EventField* f = e.field(key);
            if (!f) return std::string("?");
            if (auto* d = std::get_if<double>(&f->value)) return formatNumber(*d);
            if (auto* i = std::get_if<int64_t>(&f->value)) return std::to_string(*i);
            return std::string("?");
        };
        if (e.kind == "effect") return "effect " + e.text("file");
        if (e.kind == "bridge")
            return "bridge " + e.text("method") + (e.text("arg").empty() ? "" : " " + e.text("arg"));
        if (e.kind == "url") return "url " + e.text("url");
        if (e.kind == "png") return "png " + e.text("file");
        if (e.kind == "volume") return "volume " + number("effects") + " " + number("music");
        if (e.kind == "ads") return "ads " + e.text("op") + " " + e.text("placement");
        return e.kind;
    }

    static std::string formatNumber(double v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", std::round(v * 1000) / 1000);
        return buf;
    }
};
