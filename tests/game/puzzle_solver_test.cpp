// Every puzzle solved by touches alone, on a 4:3 and a 20:9 screen: each loose piece dragged from where
// it lies in the tray onto its place. Solved, the popup shows the puzzle's whole picture: every piece in
// its place, no gap and nothing twice.
#include "puzzle_fixture.h"

#include "engine/backend/screenshot.h"

#include <cstdlib>

namespace {

struct Screen {
    int w, h;
};
constexpr Screen kScreens[] = {{1024, 768}, {2400, 1080}};

// A pixel matches when a pixel of the other picture at most one pixel away has nearly its colour: the
// two are drawn from differently sized pictures, whose edges may fall one pixel apart.
constexpr int kPixelTolerance = 48;

bool nearlySame(const uint8_t* a, const uint8_t* b) {
    for (int c = 0; c < 3; ++c)
        if (std::abs(a[c] - b[c]) > kPixelTolerance) return false;
    return true;
}

int differingPixels(const eng::Image& a, const eng::Image& b) {
    int count = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const uint8_t* pa = &a.rgba[(size_t(y) * a.width + x) * 4];
            bool matched = false;
            for (int dy = -1; dy <= 1 && !matched; ++dy)
                for (int dx = -1; dx <= 1 && !matched; ++dx) {
                    int u = x + dx, v = y + dy;
                    if (u < 0 || v < 0 || u >= b.width || v >= b.height) continue;
                    matched = nearlySame(pa, &b.rgba[(size_t(v) * b.width + u) * 4]);
                }
            count += !matched;
        }
    return count;
}

class PuzzleSolverTest : public PuzzleTest {
protected:
    // Drags the piece by where it shows on screen, as a finger would, onto its target.
    void solveByTouch(int k) {
        eng::Vec2 from = piece(k)->getWorldBoundingBox().center();
        eng::Vec2 to = onScreen(target(k));
        runner->touchDown(from.x, from.y);
        runner->stepFrame();
        const int steps = 30;
        for (int i = 1; i <= steps && piece(k)->getOpacity() != 254; ++i) {
            eng::Vec2 at = from + (to - from) * (float(i) / steps);
            runner->touchMove(at.x, at.y);
            runner->stepFrame();
        }
        runner->touchUp(to.x, to.y);
        runner->stepFrame();
        EXPECT_EQ(piece(k)->getOpacity(), 254) << "piece " << k;
    }

    // The popup's own backdrop, frame and tray with the whole picture over them, on a layer fitted as
    // the popup's host is.
    eng::Image wholePictureAlone(int n, const Screen& s) {
        auto scene = eng::Scene::create();
        eng::Node* layer = scene->addChild(eng::Layer::create());
        scaleLayerToScreen(layer);
        for (int i = 0; i < 3; ++i) {
            const eng::Node* shown = holder->children()[i].get();
            eng::Sprite* copy = layer->addChild(eng::Sprite::create(shown->imageName()));
            copy->setPosition(shown->getPosition());
            copy->setScale(shown->getScaleX(), shown->getScaleY());
        }
        eng::Sprite* whole = layer->addChild(eng::Sprite::create(std::to_string(n) + "PuzzelPicture.png"));
        whole->setPosition({512, 384});
        engine->director().replaceScene(std::move(scene));
        runner->stepFrame();
        return picture(s.w, s.h);
    }

    void shoot(const std::string& file) {
        if (const char* dir = std::getenv("PUZZLE_SHOTS")) run("screenshot " + std::string(dir) + "/" + file);
    }
};

TEST_F(PuzzleSolverTest, EveryPuzzleIsSolvedByTouchesAndThenShowsItsWholePicture) {
    for (const Screen& s : kScreens) {
        for (int n = 1; n <= kPuzzelCount; ++n) {
            SCOPED_TRACE(std::to_string(n) + " at " + std::to_string(s.w) + "x" + std::to_string(s.h));
            open(n, true, s.w, s.h);
            runner->setScreenshot([s](eng::Node& scene, const std::string& file, std::string& why) {
                return eng::saveScreenshot(scene, s.w, s.h, file, why);
            });
            std::string tag = std::to_string(n) + "-" + std::to_string(s.w);
            shoot("puzzle" + tag + "-start.png");
            // The pieces in the order the tray offers them; waiting ones come in as places free up.
            for (int k = 1; k <= count(); ++k) solveByTouch(k);
            wait(1.0);
            ASSERT_TRUE(popupOpen());
            // The bursts of the last snaps are still fading; they are no part of the picture.
            for (const eng::Node* burst : find("type=Particles"))
                const_cast<eng::Node*>(burst)->removeFromParent();
            shoot("puzzle" + tag + "-solved.png");
            eng::Image solved = picture(s.w, s.h);
            eng::Image alone = wholePictureAlone(n, s);
            shoot("puzzle" + tag + "-whole.png");
            ASSERT_EQ(solved.rgba.size(), alone.rgba.size());
            int differing = differingPixels(solved, alone);
            // The cuts' soft edges may show a thin seam; a piece out of place or missing shows thousands.
            EXPECT_LT(differing, s.w * s.h / 500) << differing << " pixels differ";
        }
    }
}

} // namespace
