// Particle systems from particle plists: the emission rate, the emitter's life and removal when finished,
// where particles are drawn in both modes, the embedded image, and damaged files refused without a crash.
#include "draw_test_fixture.h"
#include "engine/core/director.h"
#include "engine/gfx/particle_system.h"
#include "engine/platform/system.h"

#include <zlib.h>

#include <algorithm>
#include <map>

namespace {

using namespace drawtest;

using Keys = std::map<std::string, std::string>;

// std::to_string writes six decimals, so 0.5 becomes 0.500000.
std::string real(double v) {
    return "<real>" + std::to_string(v) + "</real>";
}
std::string integer(long v) {
    return "<integer>" + std::to_string(v) + "</integer>";
}
// The text goes in unescaped, so it must not contain < or &.
std::string string(const std::string& s) {
    return "<string>" + s + "</string>";
}

// A red 8-unit dot that stays where it is born, 10 a second for ever (50 alive at most, 5 s each).
Keys dotKeys() {
    // The rate is not a key of its own: 50 particles at most over 5 seconds of life give 10 a
    // second. The green and blue keys are left out and count as 0, so the white picture comes out
    // red. Being a map, the result lets a test overwrite or erase single keys before it is written
    // out.
    return {{"emitterType", real(0)},
            {"maxParticles", integer(50)},
            {"duration", real(-1)},
            {"particleLifespan", real(5)},
            {"angle", integer(90)},
            {"speed", real(0)},
            {"startParticleSize", real(8)},
            {"finishParticleSize", real(8)},
            {"startColorRed", real(1)},
            {"startColorAlpha", real(1)},
            {"finishColorRed", real(1)},
            {"finishColorAlpha", real(1)},
            {"blendFuncSource", integer(770)},
            {"blendFuncDestination", integer(771)},
            {"textureFileName", string("Dot.png")}};
}

// Values must already carry their type tag from real(), integer() or string(), or be a literal
// such as <true/>; they are pasted in as they are. The map hands the keys over in sorted order, so
// equal keys give equal text.
std::string plist(const Keys& keys) {
    std::string s =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST "
        "1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [k, v] : keys) s += "  <key>" + k + "</key>\n  " + v + "\n";
    return s + "</dict>\n</plist>\n";
}

std::string base64(const std::vector<uint8_t>& bytes) {
    static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Three bytes are packed into 24 bits and read back as four groups of six. Bytes past the
        // end stay 0 here and show up as padding below: four input bytes give eight characters,
        // the last two of them '='.
        uint32_t n = uint32_t(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= uint32_t(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) n |= bytes[i + 2];
        out += abc[(n >> 18) & 63];
        out += abc[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? abc[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? abc[n & 63] : '=';
        // The check runs after a whole group of four, so a break falls between groups and not
        // inside one. The reader has to skip the newline and tab.
        if (out.size() % 77 == 76) out += "\n\t"; // writers wrap the text over indented lines
    }
    return out;
}

std::vector<uint8_t> gzip(const std::vector<uint8_t>& in) {
    // Zeroed allocator fields make zlib use its own memory functions.
    z_stream zs{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer in place of its own.
    deflateInit2(&zs, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // The buffer is sized for the worst case, so the single deflate call with Z_FINISH can write
    // the whole stream without a loop.
    std::vector<uint8_t> out(deflateBound(&zs, uLong(in.size())) + 32);
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = uInt(in.size());
    zs.next_out = out.data();
    zs.avail_out = uInt(out.size());
    deflate(&zs, Z_FINISH);
    // Cuts the worst-case buffer down to the bytes really written.
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

// A stage with a running scene, so that the director's main loop advances the emitters. The scene
// belongs to the director; the pointer here is only borrowed.
struct ParticleStage : DrawStage {
    Scene* scene = nullptr;
    ParticleStage() {
        // White pictures take on exactly the colour of the particle that tints them.
        writePicture("Dot.png", 4, 4, kWhite);
        writePicture("Bar.png", 16, 4, kWhite);
        auto s = Scene::create();
        // Taken before the move, which leaves s empty.
        scene = s.get();
        director().runWithScene(std::move(s));
    }
    void frames(int n) {
        // A fixed step of 1/60 second makes births and deaths fall in frames that the tests can
        // count.
        for (int i = 0; i < n; ++i) director().mainLoop(1.0 / 60.0);
    }
    // Goes through a real file, as the game would. The result is null when the plist is refused,
    // so a caller has to check it before use; the damaged-image test relies on that null.
    ParticleSystem* add(const std::string& name, const Keys& keys, Vec2 at = {50, 50}) {
        writeFile(name, plist(keys));
        ParticleSystem* p = scene->addChild(ParticleSystem::create(name));
        if (p) p->setPosition(at);
        return p;
    }
    // Encodes a picture by writing it to the stage's folder and reading it back. The file is
    // removed again so that the embedded copy is the one left for a test to find. An unreadable
    // file gives an empty vector.
    std::vector<uint8_t> pngBytes(int w, int h, Rgba c) {
        writePicture("embedded-source.png", w, h, c);
        std::optional<std::string> bytes = Files::readFile(dir + "embedded-source.png");
        std::filesystem::remove(dir + "embedded-source.png");
        return bytes ? std::vector<uint8_t>(bytes->begin(), bytes->end()) : std::vector<uint8_t>{};
    }
};

// 10 a second gives one every 6 frames.
TEST(GfxParticles, EmitsAtItsRateUpToItsMaximum) {
    ParticleStage stage;
    ParticleSystem* p = stage.add("Dots.plist", dotKeys());
    ASSERT_TRUE(p);
    EXPECT_STREQ(p->typeName(), "Particles");
    EXPECT_FLOAT_EQ(p->getEmissionRate(), 10);
    stage.frames(1);
    EXPECT_EQ(p->getParticleCount(), 0);
    // 61 frames in all: the tenth birth falls in frame 60, and the extra frame keeps the count off
    // the boundary, where rounding could shift it.
    stage.frames(60);
    EXPECT_EQ(p->getParticleCount(), 10);
    stage.frames(120);
    EXPECT_EQ(p->getParticleCount(), 30);
    // After a lifespan, births replace deaths at the cap of 50.
    stage.frames(600);
    // The count may be 49 for a moment, when one particle has died and the next is not yet due.
    EXPECT_GE(p->getParticleCount(), 49);
    EXPECT_LE(p->getParticleCount(), 50);
    EXPECT_TRUE(p->isActive());
}

TEST(GfxParticles, StopsAfterItsDurationAndRemovesItselfWhenFinished) {
    ParticleStage stage;
    Keys keys = dotKeys();
    keys["duration"] = real(1);
    keys["particleLifespan"] = real(0.5);
    keys["maxParticles"] = integer(10); // 20 a second, at most 10 alive
    // Two emitters from one file differ just in auto-removal, so whatever happens to one and not
    // the other comes from that flag.
    ParticleSystem* kept = stage.add("Burst.plist", keys);
    ParticleSystem* gone = stage.add("Burst.plist", keys);
    ASSERT_TRUE(kept && gone);
    // Once the scene drops this emitter its pointer dangles, so the checks below go through kept
    // and the scene's child list.
    gone->setAutoRemoveOnFinish(true);
    // At 20 a second one is born every 3 frames: ten by frame 30. The first, born in frame 3,
    // lives 30 frames and is still there in frame 31, so the cap is just reached.
    stage.frames(31);
    EXPECT_TRUE(kept->isActive());
    EXPECT_EQ(kept->getParticleCount(), 10);
    stage.frames(30); // a second of emission is over
    // Frame 61: emission has stopped, but particles born shortly before still live. Inactive is
    // therefore not the same as finished, and auto-removal has to wait for the latter, which is
    // why both children are still present.
    EXPECT_FALSE(kept->isActive());
    EXPECT_FALSE(kept->isFinished());
    EXPECT_EQ(stage.scene->childCount(), 2u);
    // Frame 92: the last birth was no later than frame 60, and half a second is 30 frames.
    stage.frames(31); // the last particles have lived their half second
    EXPECT_TRUE(kept->isFinished());
    EXPECT_EQ(kept->getParticleCount(), 0);
    ASSERT_EQ(stage.scene->childCount(), 1u);
    EXPECT_EQ(stage.scene->children()[0].get(), kept);

    // A finished emitter can be started again; with a birth every 3 frames, 6 frames are enough
    // for some particles.
    kept->resetSystem();
    stage.frames(6);
    EXPECT_TRUE(kept->isActive());
    EXPECT_GT(kept->getParticleCount(), 0);
    // Stopping ends births but leaves living particles alone. The 6 frames that follow are a tenth
    // of a second, too short for any of these new particles to die, so the count must not change
    // either way.
    kept->stopSystem();
    int alive = kept->getParticleCount();
    stage.frames(6);
    EXPECT_EQ(kept->getParticleCount(), alive);
}

TEST(GfxParticles, ZeroDurationEmitsNothing) {
    ParticleStage stage;
    Keys keys = dotKeys();
    keys["duration"] = real(0);
    ParticleSystem* p = stage.add("Never.plist", keys);
    ASSERT_TRUE(p);
    p->setAutoRemoveOnFinish(true);
    // A single particle would live 5 seconds and hold the emitter in the scene. That it is gone
    // within half a second shows that none was born. The pointer p is dangling by then, so the
    // scene is asked instead.
    stage.frames(30);
    EXPECT_EQ(stage.scene->childCount(), 0u);
}

// One picture check: the changes are laid over a common single-particle setup, the emitter is
// moved after the simulation, and two points are sampled.
struct PlaceCase {
    const char* name;
    Keys changes;
    // Steps run after the frame of birth; must stay below 60, the particle's whole life.
    int framesAfterBirth;
    Vec2 moveEmitterBy;
    Vec2 expectAt; // design point that the particle covers (the emitter starts at (50, 50))
    // A point that must still show the background, to catch a particle drawn in the wrong place or
    // smeared over both.
    Vec2 expectClear;
};

// One particle of a second's life, so one a second: it is born in frame 60.
TEST(GfxParticles, ParticlesAreDrawnWhereTheirModeSays) {
    // Start and end radius are equal, so the particle stays 30 units from the emitter; at angle 0
    // that is (80, 50).
    const Keys radius = {
        {"emitterType", real(1)}, {"maxRadius", real(30)}, {"minRadius", real(30)}, {"angle", real(0)}};
    // Takes its first map by value and returns the changed copy, so the shared radius map stays as
    // it is. Where both hold a key, the second wins.
    auto plus = [](Keys keys, const Keys& more) {
        for (const auto& [k, v] : more) keys[k] = v;
        return keys;
    };
    // After 30 frames half a second has passed. Speed 60 moves the dot 30 units up to (50, 80).
    // Turning at 90 degrees a second gives 45 degrees, and 30 × cos 45° = 21.2 puts it near (71,
    // 71). A radius going from 30 to 10 has reached 20, so (70, 50). Dots are 8 wide and cover 4
    // units around their centre, so the sampled points need not be exact.
    const PlaceCase cases[] = {
        {"gravity mode: born at the emitter", {}, 0, {}, {50, 50}, {50, 60}},
        {"gravity mode: speed along the angle, 90 is up", {{"speed", real(60)}}, 30, {}, {50, 80}, {50, 50}},
        // Semi-implicit Euler over 30 steps falls 120 × (1/60)² × 30 × 31 / 2 = 15.5 units.
        {"gravity mode: gravity pulls down", {{"gravityy", real(-120)}}, 30, {}, {50, 35}, {50, 50}},
        {"radius mode: on its circle, counter-clockwise from +x", radius, 0, {}, {80, 50}, {50, 50}},
        {"radius mode: turning counter-clockwise",
         plus(radius, {{"rotatePerSecond", real(90)}}),
         30,
         {},
         {71, 71},
         {80, 50}},
        {"radius mode: the radius moves linearly to the minimum",
         plus(radius, {{"minRadius", real(10)}}),
         30,
         {},
         {70, 50},
         {80, 50}},
        // A 16 × 4 bar turned 45 degrees counter-clockwise runs from bottom-left to top-right.
        {"the picture turns counter-clockwise",
         {{"textureFileName", string("Bar.png")},
          {"startParticleSize", real(16)},
          {"finishParticleSize", real(16)},
          {"rotationStart", real(45)},
          {"rotationEnd", real(45)}},
         0,
         {},
         {55, 55},
         {55, 45}},
        {"relative: particles follow the emitter", {}, 0, {20, 0}, {70, 50}, {50, 50}},
        {"absolute: particles stay where they were born",
         {{"absolutePosition", "<true/>"}},
         0,
         {20, 0},
         {50, 50},
         {70, 50}},
    };
    for (const PlaceCase& c : cases) {
        ParticleStage stage;
        Keys keys = plus(dotKeys(), {{"maxParticles", integer(1)}, {"particleLifespan", real(1)}});
        ParticleSystem* p = stage.add("Place.plist", plus(keys, c.changes));
        ASSERT_TRUE(p) << c.name;
        // Frame 59 is the last without a particle, which pins the birth to frame 60; the frame
        // counts in the table depend on it.
        stage.frames(59);
        EXPECT_EQ(p->getParticleCount(), 0) << c.name;
        stage.frames(1 + c.framesAfterBirth);
        ASSERT_EQ(p->getParticleCount(), 1) << c.name;
        // No frame runs between the move and the drawing, so the mode alone decides whether the
        // living particle shifts with its emitter.
        p->setPosition(p->getPosition() + c.moveEmitterBy);
        Image img = stage.render(stage.scene, 100, 100, {0, 0, 255, 255});
        EXPECT_TRUE(near(at(img, c.expectAt.x, c.expectAt.y), kRed, 3))
            << c.name << ": at the expected place " << at(img, c.expectAt.x, c.expectAt.y);
        EXPECT_TRUE(near(at(img, c.expectClear.x, c.expectClear.y), kBlue))
            << c.name << ": elsewhere " << at(img, c.expectClear.x, c.expectClear.y);
    }
}

TEST(GfxParticles, ColourAndSizeFollowTheParticlesLife) {
    ParticleStage stage;
    Keys keys = dotKeys();
    // One particle with one second of life, so the picture shows a single known age.
    keys["maxParticles"] = integer(1);
    keys["particleLifespan"] = real(1);
    keys["startParticleSize"] = real(20);
    keys["finishParticleSize"] = real(0);
    keys["startColorGreen"] = real(50); // out of range: clamped to 1
    keys["finishColorGreen"] = real(1);
    // No finishColorBlue is given, so blue runs from 1 down to 0.
    keys["startColorBlue"] = real(1);
    ParticleSystem* p = stage.add("Fade.plist", keys);
    ASSERT_TRUE(p);
    stage.frames(60 + 30); // born in frame 60, then half its life: 10 units wide, blue halfway to 0
    Image img = stage.render(stage.scene, 100, 100, {0, 0, 0, 255});
    EXPECT_TRUE(near(at(img, 50, 50), {255, 255, 128, 255}, 3)) << at(img, 50, 50);
    // Halfway from 20 to 0 the dot is 10 wide and covers 45 to 55 on both axes. The picture is a
    // filled square, so this point near the corner is covered too.
    EXPECT_TRUE(near(at(img, 53, 53), {255, 255, 128, 255}, 3)) << at(img, 53, 53);
    // At its birth size of 20 the dot would have reached x = 60 and covered this point; black here
    // shows that it shrank.
    EXPECT_TRUE(near(at(img, 57, 50), kBlack)) << at(img, 57, 50);
}

// A pair of blend factors as written in the file, the mixed colour expected, and a piece of the
// warning. A null warns means that nothing at all may be printed.
struct BlendCase {
    const char* name;
    int source, destination;
    Rgba expect; // a red particle at half alpha over blue
    const char* warns;
};

// The built-in modes draw everywhere; a pair the renderer cannot blend, or a factor with no SDL
// equivalent, draws with normal blending and says so.
TEST(GfxParticles, BlendFunctionsComeFromTheFile) {
    // Half-transparent red adds 128 to the red channel in each case. Normal blending scales the
    // blue below it to 255 - 128 = 127, while additive leaves it at 255, so the blue channel tells
    // the two apart.
    const BlendCase cases[] = {
        {"normal", 770, 771, {128, 0, 127, 255}, nullptr},
        {"additive", 770, 1, {128, 0, 255, 255}, nullptr},
        {"premultiplied, which the software renderer cannot blend",
         1,
         771,
         {128, 0, 127, 255},
         "normal blending"},
        {"a factor with no SDL equivalent", 776, 771, {128, 0, 127, 255}, "not supported"},
    };
    for (const BlendCase& c : cases) {
        ParticleStage stage;
        Keys keys = dotKeys();
        // Start and end alpha are the same, so the age of the particle does not affect the mix.
        keys["startColorAlpha"] = real(0.5);
        keys["finishColorAlpha"] = real(0.5);
        keys["blendFuncSource"] = integer(c.source);
        keys["blendFuncDestination"] = integer(c.destination);
        ::testing::internal::CaptureStderr();
        // The capture spans both loading and drawing, so a warning is caught whichever of the two
        // prints it.
        ParticleSystem* p = stage.add("Blend.plist", keys);
        ASSERT_TRUE(p) << c.name;
        // The first particle is born in frame 6 and the second not before frame 12. Exactly one
        // layer is blended; a second on the same spot would change the colour.
        stage.frames(7);
        Image img = stage.render(stage.scene, 100, 100, {0, 0, 255, 255});
        std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(near(at(img, 50, 50), c.expect, 3)) << c.name << ": " << at(img, 50, 50);
        if (c.warns)
            EXPECT_NE(said.find(c.warns), std::string::npos) << c.name << ": " << said;
        else
            EXPECT_EQ(said, "") << c.name;
    }
}

TEST(GfxParticles, DamagedImageFileFallsBackToTheEmbeddedOne) {
    ParticleStage stage;
    // The file exists but holds no image data, which is a different case from a file that is not
    // there.
    stage.writeFile("Spark.png", "not a picture");
    Keys keys = dotKeys();
    keys["textureFileName"] = string("Spark.png");
    keys["textureImageData"] = string(base64(gzip(stage.pngBytes(5, 5, kGreen))));
    ::testing::internal::CaptureStderr();
    ParticleSystem* p = stage.add("Spark.plist", keys);
    std::string said = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(p);
    // The embedded picture is 5 wide and the named file cannot be decoded, so the width shows
    // which one was taken.
    EXPECT_EQ(p->texture()->width(), 5);
    // Falling back is not silent: the message still names the damaged file.
    EXPECT_NE(said.find("Spark.png"), std::string::npos) << said;
    // With nothing embedded to fall back on, the same damaged file now costs the whole node.
    keys.erase("textureImageData");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(stage.add("Spark2.plist", keys));
    said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("damaged"), std::string::npos) << said;
}

TEST(GfxParticles, EmbeddedGzipImageIsDecoded) {
    ParticleStage stage;
    Keys keys = dotKeys();
    keys.erase("textureFileName");
    keys["textureImageData"] = string(base64(gzip(stage.pngBytes(6, 3, kGreen))));
    // The particle colour multiplies the picture, so the usual red would turn a green picture
    // black. The tint is switched to green for both ends of the life.
    keys["startColorGreen"] = real(1);
    keys["finishColorGreen"] = real(1);
    keys["startColorRed"] = real(0);
    keys["finishColorRed"] = real(0);
    ParticleSystem* p = stage.add("Embedded.plist", keys);
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->texture());
    EXPECT_EQ(p->texture()->width(), 6);
    EXPECT_EQ(p->texture()->height(), 3);
    stage.frames(7);
    Image img = stage.render(stage.scene, 100, 100, {0, 0, 0, 255});
    EXPECT_TRUE(near(at(img, 50, 50), kGreen)) << at(img, 50, 50);
    // The particle size sets the width, and the height follows the picture's shape: 8 × 3 / 6 = 4,
    // so the dot covers y 48 to 52 and 53 is free.
    EXPECT_TRUE(near(at(img, 50, 53), kBlack)) << "8 wide, so 4 high " << at(img, 50, 53);
}

// Values with a variance are drawn per particle from the engine's seedable source: the spawn area is
// filled, nothing lands outside it, and the same seed draws the same picture again.
TEST(GfxParticles, VariancesSpreadParticlesRepeatablyBySeed) {
    // Each run has its own stage and engine, so nothing but the seed can make two runs differ.
    auto run = [](uint32_t seed) {
        ParticleStage stage;
        // Seeded before the emitter exists, so that its very first draw already comes from this
        // sequence.
        stage.engine.random().seed(seed);
        Keys keys = dotKeys();
        // Spawn points lie within 30 of x = 50, that is 20 to 80. With dots 4 wide, red can reach
        // from 18 to 82, the limits checked below.
        keys["sourcePositionVariancex"] = real(30);
        keys["startParticleSize"] = real(4);
        keys["finishParticleSize"] = real(4);
        keys["maxParticles"] = integer(300);
        keys["particleLifespan"] = real(1); // 300 a second
        ParticleSystem* p = stage.add("Spread.plist", keys);
        EXPECT_TRUE(p);
        stage.frames(4); // 20 dots, which leave gaps in the row where they land
        return stage.render(stage.scene, 100, 100, {0, 0, 255, 255});
    };
    Image a = run(7), b = run(7), c = run(8);
    int left = 0, right = 0, outside = 0;
    // Just the x position varies, so the dots line up in the row y = 50 and scanning that row is
    // enough.
    for (int x = 0; x < 100; ++x) {
        bool red = at(a, float(x), 50).r > 128;
        if (red && x < 40) ++left;
        if (red && x > 60) ++right;
        if (red && (x < 18 || x > 82)) ++outside;
    }
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
    EXPECT_EQ(outside, 0);
    // Compared byte for byte, without tolerance: replaying a seed has to give the identical
    // picture.
    EXPECT_EQ(a.rgba, b.rgba);
    EXPECT_NE(a.rgba, c.rgba);
}

TEST(GfxParticles, SuspiciousButUsableValuesWarnAndLoad) {
    struct Case {
        const char* name;
        Keys changes;
        // Text that must occur in the warning, mostly the key at fault or the value as it was
        // read.
        const char* says;
    };
    // Converting 1e30 to an int is undefined in C++, so the range has to be checked while the
    // value is still floating point. The expected texts show the number as it was read, not a
    // converted one.
    const Case cases[] = {
        {"negative duration other than -1", {{"duration", real(-2)}}, "duration"},
        {"no lifespan", {{"particleLifespan", real(0)}}, "particleLifespan"},
        {"far too many particles", {{"maxParticles", integer(5000000)}}, "held to"},
        {"more particles than an integer holds",
         {{"maxParticles", "<real>1e30</real>"}},
         "maxParticles 1e+30"},
        {"a blend factor no integer holds",
         {{"blendFuncSource", "<real>1e30</real>"}},
         "blend factors 1e+30/771"},
        {"an empty number", {{"angle", "<real></real>"}}, "Warn.plist"},
    };
    for (const Case& c : cases) {
        ParticleStage stage;
        Keys keys = dotKeys();
        for (const auto& [k, v] : c.changes) keys[k] = v;
        ::testing::internal::CaptureStderr();
        ParticleSystem* p = stage.add("Warn.plist", keys);
        std::string said = ::testing::internal::GetCapturedStderr();
        // EXPECT rather than ASSERT, so the remaining cases still run and report.
        EXPECT_TRUE(p) << c.name;
        EXPECT_NE(said.find("warning"), std::string::npos) << c.name << ": " << said;
        EXPECT_NE(said.find(c.says), std::string::npos) << c.name << ": " << said;
    }
}

struct BadCase {
    const char* name;
    // A function rather than finished text, because some cases need the stage to encode a picture,
    // and each case gets its stage later, in the loop.
    std::function<std::string(ParticleStage&)> text;
    const char* says;
};

TEST(GfxParticles, DamagedFilesGiveNoNodeAndOneClearMessage) {
    auto with = [](Keys changes, std::vector<std::string> drop = {}) {
        // Captures by copy: the maps and lists are parameters of the outer lambda and are gone by
        // the time the loop calls this one. Changes are applied before keys are dropped, so a key
        // named in both ends up missing.
        return [=](ParticleStage&) {
            Keys keys = dotKeys();
            for (const auto& [k, v] : changes) keys[k] = v;
            for (const std::string& k : drop) keys.erase(k);
            return plist(keys);
        };
    };
    auto embedded = [](std::function<std::vector<uint8_t>(ParticleStage&)> bytes) {
        return [=](ParticleStage& s) {
            Keys keys = dotKeys();
            // Without this the intact Dot.png would supply the picture and the damage in the
            // embedded data might never matter.
            keys.erase("textureFileName");
            keys["textureImageData"] = string(base64(bytes(s)));
            return plist(keys);
        };
    };
    // Cutting at 300 characters gets past the header and into the entries, so an entry or the
    // closing tags are lost while the start still looks like a plist.
    const BadCase cases[] = {
        {"not a property list", [](ParticleStage&) { return std::string("{ \"maxParticles\": 5 }"); },
         "not an XML property list"},
        {"cut off", [](ParticleStage&) { return plist(dotKeys()).substr(0, 300); }, "Bad.plist"},
        {"an array at the root", [](ParticleStage&) { return std::string("<plist><array/></plist>"); },
         "dictionary"},
        {"unknown emitter type", with({{"emitterType", integer(2)}}), "emitterType"},
        {"no room for a particle", with({{"maxParticles", integer(0)}}), "maxParticles"},
        {"a number that is text", with({{"angle", string("ninety")}}), "angle"},
        {"image missing and none embedded", with({{"textureFileName", string("Gone.png")}}), "Gone.png"},
        {"no image at all", with({}, {"textureFileName"}), "image"},
        {"embedded text is not base64", with({{"textureImageData", string("@@@@")}}, {"textureFileName"}),
         "base64"},
        {"embedded TIFF",
         embedded([](ParticleStage&) { return std::vector<uint8_t>{0x49, 0x49, 0x2A, 0x00, 1, 2}; }), "TIFF"},
        {"embedded gzip cut short", embedded([](ParticleStage& s) {
             std::vector<uint8_t> z = gzip(s.pngBytes(6, 6, kRed));
             // The gzip header survives, so the data is recognised as gzip and fails while
             // unpacking.
             z.resize(z.size() / 2);
             return z;
         }),
         "truncated"},
        {"embedded CgBI PNG", embedded([](ParticleStage& s) {
             std::vector<uint8_t> png = s.pngBytes(2, 2, kRed);
             // A PNG starts with an 8-byte signature and a 4-byte chunk length, so bytes 12 to 15
             // name the first chunk. Renaming it from IHDR imitates the PNG variant made by
             // Apple's tools.
             png[12] = 'C', png[13] = 'g', png[14] = 'B', png[15] = 'I';
             return png;
         }),
         "CgBI"},
        {"embedded PNG with a damaged body", embedded([](ParticleStage& s) {
             std::vector<uint8_t> png = s.pngBytes(4, 4, kRed);
             // The signature (8 bytes) and the complete IHDR chunk (25) end at byte 33. The size
             // therefore still reads correctly, and the failure comes from the pixels.
             std::fill(png.begin() + 33, png.end(), uint8_t(0x5A));
             return png;
         }),
         "its embedded picture: the pixels cannot be decoded"},
    };
    for (const BadCase& c : cases) {
        ParticleStage stage;
        stage.writeFile("Bad.plist", c.text(stage));
        ::testing::internal::CaptureStderr();
        // Created directly and not through add(), since these texts are not always built from
        // Keys.
        std::unique_ptr<ParticleSystem> p = ParticleSystem::create("Bad.plist");
        std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(p) << c.name;
        EXPECT_NE(said.find("Bad.plist"), std::string::npos) << c.name << ": " << said;
        EXPECT_NE(said.find(c.says), std::string::npos) << c.name << ": " << said;
        // The list of missing files is for a plist that is absent, not for one that is present but
        // refused. The case that names the absent Gone.png must leave it empty as well.
        EXPECT_TRUE(stage.engine.missing().names().empty()) << c.name;
    }
}

TEST(GfxParticles, MissingFileGivesNoNodeIsToldOnceAndRemembered) {
    ParticleStage stage;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(ParticleSystem::create("Tool_Completion.plist"));
    EXPECT_FALSE(ParticleSystem::create("Tool_Completion.plist"));
    // Comparing the whole output with a single line shows that the second attempt was silent.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Tool_Completion.plist: missing property list: not in any resource folder\n");
    const auto& missing = stage.engine.missing().names();
    EXPECT_NE(std::find(missing.begin(), missing.end(), "Tool_Completion.plist"), missing.end());
}

} // namespace
