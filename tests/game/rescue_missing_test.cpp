// The rescue levels with the pictures of their props missing: the plate, the tools' moving parts, the
// hint arrows, the key in the lock, the cut pieces and the last item. Each level still plays to its end.
#include "rescue_fixture.h"

#include <filesystem>

namespace {

class RescueMissingTest : public RescueTest {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        fs::copy(GLIMMER_RESOURCES, copy.path, fs::copy_options::recursive);
        const char* gone[] = {"22ToolPlate.png", "22Tool12.png",    "22Tool22.png",         "21Hurt2.png",
                              "22Hurt3.png",     "PanelTool41.png", "hint_Arrow.png",       "22Tool41.png",
                              "22Hurt5.png",     "22Hurt6.png",     "21Hurt1.png",          "22Hurt4.png",
                              "20Panel.png",     "21Tool162.png",   "Tool_Completion.plist"};
        for (const auto& folder : fs::directory_iterator(copy.path))
            for (const char* name : gone) fs::remove(folder.path() / name);
        useResources(copy.path);
        allowMissingResources();
    }
    ScratchFolder copy;
};

TEST_F(RescueMissingTest, BothLevelsPlayToTheirEndWithoutTheirProps) {
    for (int level : {21, 22}) {
        SCOPED_TRACE(level);
        openLevel(level);
        playTools(kFeed);
        tapAtLayer(life->handIcon->getPosition() + eng::Vec2{5, -5});
        run("wait 1");
        if (level == 21) {
            // The food has no dragged copy; it is taken and its probe still reaches the mouth.
            EXPECT_EQ(life->icons[kFeed]->getOpacity(), 255);
            grab(kFeed);
            frame();
            probeAt(kFeed, target(kFeed, 0));
            release();
        }
        run("wait 2.5");
        EXPECT_TRUE(store().getBool("LevelClean" + std::to_string(level)));
    }
}

} // namespace
