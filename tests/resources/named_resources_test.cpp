// Every resource file the game names (the list in named_resources.txt) is in the generated folders,
// in exactly one of them, and the skeletons among them load through the engine.
#include <gtest/gtest.h>

#include "engine/skeleton/atlas.h"
#include "engine/skeleton/skeleton_reader.h"
#include "generated_root.h"

namespace {

// Missing names are gathered and reported together at the end, while a duplicate is reported at
// its own name; neither stops the loop.
TEST(NamedResources, EachNamedFileIsInExactlyOneFolder) {
    auto names = restest::textLines(restest::sourcePath("tests/resources/named_resources.txt"));
    // textLines returns nothing for a file it cannot open, and the loop would then pass without
    // checking a name.
    ASSERT_GT(names.size(), 850u);
    std::vector<std::string> missing;
    for (const std::string& name : names) {
        auto folders = restest::foldersHolding(name);
        if (folders.empty()) missing.push_back(name);
        EXPECT_LE(folders.size(), 1u) << name << " is in more than one folder";
    }
    // The message is evaluated just when the check fails, so front() is reached with at least one
    // missing name.
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first " << missing.front();
}

TEST(NamedResources, SkeletonsAndAtlasesLoad) {
    for (const char* base : {"skeleton", "Level_screen", "Fish", "Maid"}) {
        std::string json = std::string(base) + ".json", atlas = std::string(base) + ".atlas";
        auto where = restest::foldersHolding(json);
        // Stops the test before where[0] is used on an empty list; the atlas lookup below has the
        // same guard.
        ASSERT_EQ(where.size(), 1u) << json;
        auto skeleton =
            eng::skel::readSkeletonFile(restest::resourceRoot() + "/" + where[0] + "/" + json, 1.0f);
        EXPECT_TRUE(skeleton.data) << json << ": " << skeleton.error;
        where = restest::foldersHolding(atlas);
        ASSERT_EQ(where.size(), 1u) << atlas;
        auto pages = eng::skel::readAtlasFile(restest::resourceRoot() + "/" + where[0] + "/" + atlas);
        EXPECT_TRUE(pages.atlas) << atlas << ": " << pages.error << pages.missing;
    }
}

TEST(NamedResources, FontAndWordListAreCopiedIn) {
    // Comparing whole lists fixes the folder and the count at once: a second copy elsewhere would
    // fail too.
    EXPECT_EQ(restest::foldersHolding("DroidSans-Bold.ttf"), std::vector<std::string>{"Resources"});
    EXPECT_EQ(restest::foldersHolding("Words.plist"), std::vector<std::string>{"WordGame"});
}

} // namespace
