// The text atlas reader: pages, regions and their texture coordinates, the alternative region forms,
// lookup by name and index, page images on disk, and a table of damaged atlases.
#include "engine/skeleton/atlas.h"
#include "skeleton_test_files.h"

#include <gtest/gtest.h>

namespace {

using namespace eng::skel;

// Parses the text with a fixed name, which the reader puts in front of its errors; the damage test
// relies on that prefix.
AtlasReadResult parse(const std::string& text) {
    return parseAtlas(text, "Test.atlas");
}

TEST(SkeletonAtlas, ReadsPagesAndRegions) {
    AtlasReadResult r = parse(skeltest::kExampleAtlas);
    ASSERT_TRUE(r.atlas) << r.error;
    const Atlas& a = *r.atlas;
    ASSERT_EQ(a.pages.size(), 1u);
    EXPECT_EQ(a.pages[0].name, "skeleton.png");
    EXPECT_EQ(a.pages[0].width, 512);
    EXPECT_EQ(a.pages[0].height, 256);
    EXPECT_FALSE(a.pages[0].nearest);

    const AtlasRegion* arm = a.find("arm_red");
    ASSERT_TRUE(arm);
    EXPECT_TRUE(arm->rotate);
    EXPECT_EQ(arm->x, 2);
    EXPECT_EQ(arm->width, 16);
    EXPECT_EQ(arm->height, 44);
    const AtlasRegion* body = a.find("body");
    ASSERT_TRUE(body);
    EXPECT_FALSE(body->rotate);
    EXPECT_EQ(body->origWidth, 100);
    EXPECT_EQ(body->origHeight, 90);
    EXPECT_EQ(body->offsetX, 2);
    EXPECT_EQ(body->offsetY, 1);
    EXPECT_EQ(body->index, -1);
    // An unknown name gives a null pointer, so callers have to check before they use a region.
    EXPECT_EQ(a.find("leg"), nullptr);
}

// The image's corners (top-left, top-right, bottom-right, bottom-left) in page coordinates.
TEST(SkeletonAtlas, TextureCoordinatesOfPlainAndRotatedRegions) {
    // Both regions have the same size, so only the rotation differs. The plain one spans 10 to 30
    // of 100 across and 5 to 35 of 50 down, which gives u from 0.10 to 0.30 and v from 0.10 to
    // 0.70.
    AtlasReadResult r = parse("p.png\nsize: 100, 50\nplain\n  xy: 10, 5\n  size: 20, 30\n"
                              "turned\n  rotate: true\n  xy: 40, 5\n  size: 20, 30\n");
    ASSERT_TRUE(r.atlas) << r.error;
    struct Case {
        const char* region;
        int corner;
        float u, v;
    };
    // A turned region keeps the size of its upright image, but covers 30 across and 20 down on the
    // page: u from 0.40 to 0.70, v from 0.10 to 0.50. Its image's top-left corner lies at the
    // bottom left of that area and its top-right corner at the top left, so the top edge runs up
    // the left side.
    const Case cases[] = {
        {"plain", 0, 0.10f, 0.10f},  {"plain", 1, 0.30f, 0.10f},  {"plain", 2, 0.30f, 0.70f},
        {"plain", 3, 0.10f, 0.70f},  {"turned", 0, 0.40f, 0.50f}, {"turned", 1, 0.40f, 0.10f},
        {"turned", 2, 0.70f, 0.10f}, {"turned", 3, 0.70f, 0.50f},
    };
    for (const Case& c : cases) {
        const AtlasRegion* region = r.atlas->find(c.region);
        ASSERT_TRUE(region);
        EXPECT_NEAR(region->uv[size_t(c.corner)].x, c.u, 1e-6) << c.region << " corner " << c.corner;
        EXPECT_NEAR(region->uv[size_t(c.corner)].y, c.v, 1e-6) << c.region << " corner " << c.corner;
    }
}

TEST(SkeletonAtlas, AlternativeFormsAndSeveralPages) {
    // Mixes what the reader must accept: blank lines at the start, both kinds of line ending,
    // values with and without spaces, and indents by tab or blanks. "bounds" stands for xy and
    // size together, "offsets" for the offset and the original size, and the rotation may be 90 or
    // 0. The blank line before two.png ends the first page, so region b belongs to page 1.
    AtlasReadResult r = parse("\n\r\none.png\r\nsize: 64,64\r\nfilter: Nearest, Nearest\r\n"
                              "a\r\n  bounds: 1, 2, 3, 4\r\n  offsets: 5, 6, 7, 8\r\n  rotate: 90\r\n"
                              "\r\ntwo.png\nb\n\txy: 0, 0\n\tsize: 8, 8\n\trotate: 0\n  split: 1, 2, 3, 4\n");
    ASSERT_TRUE(r.atlas) << r.error;
    ASSERT_EQ(r.atlas->pages.size(), 2u);
    EXPECT_TRUE(r.atlas->pages[0].nearest);
    const AtlasRegion* a = r.atlas->find("a");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->page, 0);
    EXPECT_EQ(a->x, 1);
    EXPECT_EQ(a->y, 2);
    EXPECT_EQ(a->width, 3);
    EXPECT_EQ(a->height, 4);
    EXPECT_EQ(a->offsetX, 5);
    EXPECT_EQ(a->offsetY, 6);
    EXPECT_EQ(a->origWidth, 7);
    EXPECT_EQ(a->origHeight, 8);
    EXPECT_TRUE(a->rotate);
    const AtlasRegion* b = r.atlas->find("b");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->page, 1);
    EXPECT_FALSE(b->rotate);
    EXPECT_EQ(b->origWidth, 8) << "orig defaults to the packed size";
}

TEST(SkeletonAtlas, SameNameLooksUpByIndex) {
    // The indices stand in the file as 2, 0, 1, and the x positions tell the regions apart. A
    // lookup by name must return index 0 at x 8, not the first one in the file, and the sequence
    // must come sorted by index: 8, 16, 0.
    AtlasReadResult r = parse("p.png\nsize: 64,64\n"
                              "run\n  xy: 0, 0\n  size: 4, 4\n  index: 2\n"
                              "run\n  xy: 8, 0\n  size: 4, 4\n  index: 0\n"
                              "run\n  xy: 16, 0\n  size: 4, 4\n  index: 1\n");
    ASSERT_TRUE(r.atlas) << r.error;
    const AtlasRegion* first = r.atlas->find("run");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->x, 8);
    std::vector<const AtlasRegion*> frames = r.atlas->findSequence("run");
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0]->x, 8);
    EXPECT_EQ(frames[1]->x, 16);
    EXPECT_EQ(frames[2]->x, 0);
}

TEST(SkeletonAtlas, WarnsAboutIgnoredPageSettings) {
    // Both settings are valid but have no effect here, so the atlas is still returned and each
    // gives one warning, in the order of the file.
    AtlasReadResult r = parse("p.png\nsize: 8,8\nrepeat: xy\npma: true\nr\n  xy: 0,0\n  size: 1,1\n");
    ASSERT_TRUE(r.atlas) << r.error;
    ASSERT_EQ(r.warnings.size(), 2u);
    EXPECT_NE(r.warnings[0].find("repeat"), std::string::npos) << r.warnings[0];
    EXPECT_NE(r.warnings[1].find("premultiplied"), std::string::npos) << r.warnings[1];
}

// A damaged text and a part of the error expected for it. Only a part is compared, so the wording
// around it may change.
struct Damaged {
    const char* name;
    std::string text;
    const char* expect;
};

// Line numbers count from 1. An incomplete region is reported with the line of its name, since the
// lack is known only when the region ends. A number too large for the type gets the same error as
// text that is no number, and must not wrap round.
const Damaged kDamaged[] = {
    {"empty", "", "no page"},
    {"only blank lines", "\n\n  \n", "no page"},
    {"property first", "size: 4, 4\np.png\n", "line 1: property \"size\" comes before a page name"},
    {"key missing", "p.png\n: 4\n", "line 2: a property without a key"},
    {"region without xy", "p.png\nr\n  size: 4, 4\n", "region \"r\" (line 2) has no xy"},
    {"region without size", "p.png\nr\n  xy: 4, 4\nq\n  xy: 1, 1\n  size: 1, 1\n",
     "region \"r\" (line 2) has no size"},
    {"not a number", "p.png\nr\n  xy: 4, four\n  size: 1, 1\n",
     "line 3: \"xy\": \"four\" is not a whole number"},
    {"a fraction", "p.png\nr\n  xy: 4, 4.5\n  size: 1, 1\n", "is not a whole number"},
    {"too few values", "p.png\nr\n  xy: 4\n  size: 1, 1\n", "\"xy\" needs 2 value(s), found 1"},
    {"too many values", "p.png\nsize: 1, 2, 3\n", "\"size\" needs 2 value(s), found 3"},
    {"negative size", "p.png\nr\n  xy: 0, 0\n  size: -4, 4\n", "is negative"},
    {"huge number", "p.png\nr\n  xy: 0, 99999999999999999999\n  size: 4, 4\n", "is not a whole number"},
    {"odd rotation", "p.png\nr\n  rotate: 45\n  xy: 0, 0\n  size: 4, 4\n",
     "unsupported region rotation \"45\""},
    {"unknown filter", "p.png\nfilter: Linear, Blurry\n", "unknown filter \"Blurry\""},
    {"one filter", "p.png\nfilter: Linear\n", "\"filter\" needs 2 values"},
    {"bad repeat", "p.png\nrepeat: sometimes\n", "\"repeat\" must be one of"},
    {"bad pma", "p.png\npma: maybe\n", "\"pma\" must be true or false"},
    {"negative original", "p.png\nr\n  bounds: 0, 0, 4, 4\n  offsets: 0, 0, -1, 4\n",
     "original size is negative"},
};

TEST(SkeletonAtlas, DamagedAtlasesGiveOneClearErrorAndNoAtlas) {
    for (const Damaged& c : kDamaged) {
        SCOPED_TRACE(c.name);
        AtlasReadResult r = parse(c.text);
        EXPECT_FALSE(r.atlas);
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // error begins with the atlas name.
        EXPECT_EQ(r.error.rfind("Test.atlas: ", 0), 0u) << r.error;
        EXPECT_NE(r.error.find(c.expect), std::string::npos) << r.error;
    }
}

TEST(SkeletonAtlas, PageImagesOnDisk) {
    skeltest::Scratch dir;
    // This atlas gives no page size, so the texture coordinates cannot be known until the image is
    // read. With the 32 by 16 image, the bottom-right corner of the 8 by 4 region is at 8/32 and
    // 4/16, both 0.25.
    dir.write("Sized.atlas", "sized.png\nr\n  xy: 0, 0\n  size: 8, 4\n");
    dir.writePage("sized.png", 32, 16, 255, 0, 0);
    AtlasReadResult sized = readAtlasFile(dir.path("Sized.atlas"));
    ASSERT_TRUE(sized.atlas) << sized.error;
    EXPECT_EQ(sized.atlas->pages[0].width, 32) << "without a header size the image gives it";
    ASSERT_TRUE(sized.atlas->pages[0].texture);
    EXPECT_NEAR(sized.atlas->find("r")->uv[2].x, 0.25f, 1e-6);
    EXPECT_NEAR(sized.atlas->find("r")->uv[2].y, 0.25f, 1e-6);

    // The header says 64 by 64 but the image is 32 by 16. That is no error: the header wins, and
    // one warning tells of the difference.
    dir.write("Differs.atlas", "sized.png\nsize: 64, 64\nr\n  xy: 0, 0\n  size: 8, 4\n");
    AtlasReadResult differs = readAtlasFile(dir.path("Differs.atlas"));
    ASSERT_TRUE(differs.atlas) << differs.error;
    EXPECT_EQ(differs.atlas->pages[0].width, 64) << "the header size is kept";
    ASSERT_EQ(differs.warnings.size(), 1u);

    dir.write("Lost.atlas", "lost.png\nr\n  xy: 0, 0\n  size: 8, 4\n");
    AtlasReadResult lost = readAtlasFile(dir.path("Lost.atlas"));
    EXPECT_FALSE(lost.atlas);
    // A file that is not there is named in its own field, by its bare name without the folder, so
    // a caller can tell an absent file from a damaged one.
    EXPECT_EQ(lost.missing, "lost.png");

    // The image exists but cannot be decoded, so missing must stay empty and the error has to name
    // the image instead.
    dir.write("broken.png", "not a picture at all");
    dir.write("Broken.atlas", "broken.png\nr\n  xy: 0, 0\n  size: 8, 4\n");
    AtlasReadResult broken = readAtlasFile(dir.path("Broken.atlas"));
    EXPECT_FALSE(broken.atlas);
    EXPECT_TRUE(broken.missing.empty());
    EXPECT_NE(broken.error.find("broken.png"), std::string::npos) << broken.error;

    // The same field also names the atlas itself when that is the file not found.
    AtlasReadResult none = readAtlasFile(dir.path("None.atlas"));
    EXPECT_FALSE(none.atlas);
    EXPECT_EQ(none.missing, "None.atlas");
}

} // namespace
