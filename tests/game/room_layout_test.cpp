// The dirt of every room level: what each list holds, and where it lies. Every piece must sit where its
// kind belongs in the room picture, stay on screen and within a finger's reach of its tool on 4:3 and
// 20:9 screens, keep clear of the resting tools, the bin and the panel buttons, and not hide another
// piece of its own list. Sizes come from the picture manifest, so no game runs here.
#include "game/levels/cleaning/dirt_layout.h"
#include "game/shell/screen_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// ---- the pictures' sizes -----------------------------------------------------------------------

struct Size {
    // A size left at zero by both zeros marks a picture the manifest does not list; trashOf and
    // the content test read a zero width that way.
    float w = 0, h = 0;
};

// The manifest is read once, on the first call, and the same map serves every later one. A file
// that cannot be opened leaves the map empty instead of failing here, so the placement test
// asserts that it holds something.
const std::map<std::string, Size>& pictureSizes() {
    static const std::map<std::string, Size> sizes = [] {
        std::map<std::string, Size> read;
        // The test data folder sits in tests/, next to the sources' assets/.
        std::string tests = GLIMMER_TEST_DATA;
        // Cutting at the last slash drops the data folder's own name: "/p/tests/data" becomes
        // "/p/tests", and the added path then leads to "/p/assets/manifest.txt". This relies on
        // the macro having no slash at its end.
        std::ifstream in(tests.substr(0, tests.rfind('/')) + "/../assets/manifest.txt");
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream row(line);
            std::string name, folder;
            Size s;
            // A row needs a name, a folder and two numbers, in that order; one that does not parse
            // is passed over. The folder is read just to get past it. If a name appears twice, the
            // later row wins.
            if (row >> name >> folder >> s.w >> s.h) read[name] = s;
        }
        return read;
    }();
    return sizes;
}

// An unlisted picture gives a 0 by 0 size. Its box is then a single point, which shares no width
// or height with any other box, so the rules about lying on something cannot report it.
Size sizeOf(const std::string& image) {
    auto it = pictureSizes().find(image);
    return it == pictureSizes().end() ? Size{} : it->second;
}

// ---- boxes ---------------------------------------------------------------------------------------

struct Box {
    // Left, bottom, right and top edges in room points, with y growing upwards.
    float l, b, r, t;
};

// The anchor is the fraction of the picture that lies left of and below the point. A 100 by 40
// picture at (500, 300) with the default centre anchor covers 450 to 550 across and 280 to 320 up;
// with ax = 0.4 it would reach from 460 to 560.
Box boxAt(Size s, float x, float y, float ax = 0.5f, float ay = 0.5f) {
    return {x - ax * s.w, y - ay * s.h, x + (1 - ax) * s.w, y + (1 - ay) * s.h};
}

// A centred sprite's box after its scale and turn, as the engine's bounding box gives it.
Box spotBox(const DirtSpot& spot, float x) {
    // The caller passes x separately because the spot's own x has not yet been moved for the
    // screen's width. Scale is applied before the turn.
    Size s = sizeOf(spot.image);
    // A negative scale mirrors the picture but covers the same ground, so just its magnitude
    // counts.
    float w = s.w * std::fabs(spot.scaleX), h = s.h * std::fabs(spot.scaleY);
    float a = spot.rotation * 3.14159265f / 180;
    // The absolute values make a turn either way give the same upright box. At 90 degrees c is
    // about 0 and n is 1, so a 100 by 40 picture takes up 40 by 100; at 45 degrees both sides
    // become about 99.
    float c = std::fabs(std::cos(a)), n = std::fabs(std::sin(a));
    return boxAt({w * c + h * n, w * n + h * c}, x, spot.y);
}

// Two boxes lie on top of each other when they share more than a small margin both ways.
bool onTopOf(const Box& a, const Box& b, float margin) {
    // The shared width comes out negative when the boxes are apart. Spans of 450 to 550 and 490 to
    // 590 share 550 - 490 = 60.
    float w = std::min(a.r, b.r) - std::max(a.l, b.l);
    float h = std::min(a.t, b.t) - std::max(a.b, b.b);
    // The comparison is strict, so with a margin of 0 two boxes whose edges just touch are still
    // clear of each other. Sharing much in one direction is not enough by itself.
    return w > margin && h > margin;
}

// Neighbours in one list may overlap by up to 20 points in either direction. The checks against
// the tools, the bin and the buttons pass 0 instead and allow no overlap.
constexpr float kOverlapMargin = 20;

// ---- the room around the dirt, for one screen ----------------------------------------------------

enum class Tool { Brush, Mop, Spray, Towel, Broom };

// Position and anchor of a tool while nobody holds it. The anchor is also the point that the
// finger holds, which is why fingerFor can work from the picture's size alone.
struct ToolRest {
    const char* image;
    float ax, ay, x, y; // anchor and home, home x before -iDiffX
};

// The rows stand in the order of the Tool values, since fingerFor picks a row by the number of the
// tool. A new tool needs its row at the matching place, and its name at the same place in
// toolName.
const ToolRest kTools[] = {
    {"WebBrush.png", 0.4f, 0.15f, 61, 151},  {"FloorMop.png", 0.87f, 0.85f, 225, 323},
    {"PanelTool3.png", 0.6f, 0.1f, 90, 140}, {"PanelTool4.png", 0.5f, 0, 100, 116},
    {"Broom.png", 0.12f, 0.82f, 45, 320},
};

// Where the finger holds a tool, the tool's anchor, so that its tip lands on a point.
struct Finger {
    // A point in room coordinates, to be tested with Screen::shows like the piece itself.
    float x, y;
};

// Works backwards from the point to clean to the point to touch. The brush, spray and towel are
// held below their tip, so a spot too low takes the finger off the bottom; the mop and broom are
// held above it, so a spot too high takes it off the top.
Finger fingerFor(Tool tool, float x, float y) {
    Size s = sizeOf(kTools[int(tool)].image);
    switch (tool) {
    case Tool::Brush:
        return {x - 5, y - 0.7f * s.h};
    case Tool::Mop:
        // The mop is held to the right of its tip, so it is the right edge that limits it: dust at
        // x = 960 needs the finger at 1070.
        return {x + 110, y + 0.7f * s.h};
    case Tool::Spray:
        return {x + 0.56f * s.w, y - 0.82f * s.h};
    case Tool::Towel:
        return {x, y - 0.6f * s.h};
    case Tool::Broom:
        // The broom is held 185 to the left of its tip. Dirt at x = 150 needs the finger at -35,
        // which is off a screen whose left edge is 0 but can be on a wider one.
        return {x - 185, y + 0.8f * s.h};
    }
    return {x, y};
}

// These words end up in the fault text, and the cases of RulesCatchMisplacedPieces search for
// them, as in "the broom cannot reach it".
const char* toolName(Tool tool) {
    const char* names[] = {"web brush", "mop", "spray", "towel", "broom"};
    return names[int(tool)];
}

// The part of the room that one screen shows. A wider screen adds d points on each side, so room x
// runs from -d to the design width plus d, while the height stays the same.
struct Screen {
    const char* name;
    float d; // iDiffX
    float left() const { return -d; }
    float right() const { return kDesignWidth + d; }
    // Points exactly on an edge count as shown. Callers test a piece's centre or the finger, so a
    // picture may stick out past the edge.
    bool shows(float x, float y) const { return x >= left() && x <= right() && y >= 0 && y <= kDesignHeight; }
};

// The shift comes from the same computeScreenFit that the shell provides, so the test needs no
// copy of its formula.
Screen screenOf(const char* name, float w, float h) {
    return {name, computeScreenFit(w, h).iDiffX};
}

// The five tools at rest, one over another at the left edge.
Box toolsColumn(const Screen& s) {
    // Starting from an inside-out box lets the first tool set all four edges, and each later one
    // can just widen them.
    Box column{1e9f, 1e9f, -1e9f, -1e9f};
    for (const ToolRest& t : kTools) {
        // Subtracting d keeps the tools by the left edge whatever the screen's width. The result
        // is one box round all five, so the gaps between the tools count as covered too.
        Box b = boxAt(sizeOf(t.image), t.x - s.d, t.y, t.ax, t.ay);
        column = {std::min(column.l, b.l), std::min(column.b, b.b), std::max(column.r, b.r),
                  std::max(column.t, b.t)};
    }
    return column;
}

// The bin where it stands in the room while the trash is thrown.
Box binInRoom(int level, const Screen& s) {
    // Adding d ties the bin to the right edge. The level chooses both the picture and the place,
    // so a piece that is clear of the bin in one room may not be in another.
    if (level >= 15) return boxAt(sizeOf("dustbeen1.png"), 905 + s.d, 136);
    if (level == 2) return boxAt(sizeOf("dustbeen.png"), 960 + s.d, 135);
    return boxAt(sizeOf("dustbeen.png"), 944 + s.d, 130);
}

// Levels 9 and 10 bring the bin to the left for the room's own mop.
Box binOnTheLeft(const Screen& s) {
    // checkPiece compares this box with host dirt alone; other kinds are checked against the bin
    // on the right.
    return boxAt(sizeOf("dustbeen.png"), 70 - s.d, 135);
}

std::vector<Box> panelButtons(const Screen& s) {
    // The centres are set by the buttons' own sizes: 0.55 widths in from the side leaves a gap of
    // 0.05 widths, and 0.6 heights down from the top leaves 0.1 heights. A button 100 by 100 on
    // the left covers 5 - d to 105 - d.
    Size left = sizeOf("Setting_home.png"), right = sizeOf("Setting_next.png");
    return {boxAt(left, 0.55f * left.w - s.d, kDesignHeight - 0.6f * left.h),
            boxAt(right, s.d + kDesignWidth - 0.55f * right.w, kDesignHeight - 0.6f * right.h)};
}

// ---- the rules -----------------------------------------------------------------------------------

enum class Kind { Stain, WaterSpot, Web, FloorDirt, FloorDust, HostDirt, Trash };

// Where the wall meets the floor; on level 17, the aquarium, where the water meets the sand.
float horizonOf(int level) {
    return level == 17 ? 168 : 420;
}

// Webs hang high up, near the ceiling.
constexpr float kWebsFrom = 470;

// Goes by the centre's y, not by the box, so a picture may reach across the line. The line itself
// belongs to the wall: at y = 420 in an ordinary room a stain passes and floor dust does not.
bool onItsSide(int level, Kind kind, float y) {
    float horizon = horizonOf(level);
    switch (kind) {
    case Kind::Stain:
        return y >= horizon;
    case Kind::Web:
        return y >= kWebsFrom;
    case Kind::Trash:
        return y < (level == 17 ? 420 : horizon); // litter floats down in the aquarium
    case Kind::FloorDirt:
    case Kind::FloorDust:
    case Kind::HostDirt:
        return y < horizon;
    case Kind::WaterSpot:
        // A water spot has no side of its own; layoutFaults ties it to the stain of the same index
        // instead.
        return true;
    }
    return true;
}

// Each tool returned has to reach the piece, not just one of them. From level 18 on a stain needs
// the towel alone, so the spray's reach sets no limit there. Water spots, host dirt and trash fall
// to the default and get no reach check.
std::vector<Tool> toolsOf(int level, Kind kind) {
    switch (kind) {
    case Kind::Stain:
        return level >= 18 ? std::vector{Tool::Towel} : std::vector{Tool::Spray, Tool::Towel};
    case Kind::Web:
        return {Tool::Brush};
    case Kind::FloorDust:
        return {Tool::Mop};
    case Kind::FloorDirt:
        return {Tool::Broom};
    default:
        return {};
    }
}

// Levels 18 and 19 have no web stage; their webs hang far above the room.
bool websOutOfPlay(int level) {
    return level == 18 || level == 19;
}

// One piece as the rules see it: its list, place and box on one screen.
struct Piece {
    // The label that nameOf builds; every fault message begins with it.
    std::string what;
    Kind kind;
    float x, y;
    // Valid for a single screen, because the x it was built from already includes that screen's
    // shift. Pieces are therefore made anew for each screen.
    Box box;
};

using Faults = std::vector<std::string>;

// Gives lines such as "level 3 trash[0] 3dirt1.png on 1024x768: off screen".
// RulesCatchMisplacedPieces looks for both the reason and the screen's name in this text, so
// changing the wording means changing its cases.
void fault(Faults& faults, const Piece& p, const Screen& s, const std::string& why) {
    faults.push_back(p.what + " on " + s.name + ": " + why);
}

// Adds a fault for every rule the piece breaks and does not stop at the first, so one misplaced
// piece can yield several lines.
void checkPiece(Faults& faults, int level, const Piece& p, const Screen& s) {
    if (p.kind == Kind::Web && websOutOfPlay(level)) {
        // Both limits are allowed heights. The return that follows skips the other rules, which
        // would all measure such a web against a screen it is not on.
        if (p.y < 40300 || p.y > 70200) fault(faults, p, s, "should hang far above the room");
        return;
    }
    if (!s.shows(p.x, p.y)) fault(faults, p, s, "off screen");
    if (!onItsSide(level, p.kind, p.y)) fault(faults, p, s, "on the wrong side of the floor line");
    for (Tool tool : toolsOf(level, p.kind)) {
        // Where the player has to touch for the tip to land on the piece's centre. A piece can be
        // well on screen and still fail here.
        Finger f = fingerFor(tool, p.x, p.y);
        if (!s.shows(f.x, f.y))
            fault(faults, p, s, std::string("the ") + toolName(tool) + " cannot reach it");
    }
    // Trash is let off the check against the resting tools, but still has to keep clear of the bin
    // and the buttons.
    bool dirt = p.kind != Kind::Trash;
    if (dirt && onTopOf(p.box, toolsColumn(s), 0)) fault(faults, p, s, "under the resting tools");
    if (onTopOf(p.box, binInRoom(level, s), 0)) fault(faults, p, s, "under the bin");
    if (p.kind == Kind::HostDirt && onTopOf(p.box, binOnTheLeft(s), 0))
        fault(faults, p, s, "under the bin on the left");
    for (const Box& button : panelButtons(s))
        if (onTopOf(p.box, button, 0)) fault(faults, p, s, "under a panel button");
}

// Each pair is compared once, and the fault is filed under the earlier piece with the later one
// named in the reason. An empty list or a single piece gives no pairs.
void checkOverlaps(Faults& faults, const std::vector<Piece>& list, const Screen& s) {
    for (size_t i = 0; i < list.size(); ++i)
        for (size_t j = i + 1; j < list.size(); ++j)
            if (onTopOf(list[i].box, list[j].box, kOverlapMargin))
                fault(faults, list[i], s, "on top of " + list[j].what);
}

// The index counts from 0, so it leads straight to the row in the layout.
std::string nameOf(int level, const char* list, size_t i, const std::string& image) {
    return "level " + std::to_string(level) + " " + list + "[" + std::to_string(i) + "] " + image;
}

// Keeps the order of the spots, one piece for each. The pairing of stains and water spots in
// layoutFaults depends on that.
std::vector<Piece> piecesOf(int level, const char* list, Kind kind, std::span<const DirtSpot> spots,
                            const Screen& s) {
    std::vector<Piece> pieces;
    for (size_t i = 0; i < spots.size(); ++i) {
        // The edge factor says how far a spot follows the side of the screen: 0 stays put, 1 moves
        // with the right edge and -1 with the left. With d = 300, a spot at x = 150 and edge -1
        // lands at -150.
        float x = spots[i].x + spots[i].edge * s.d;
        pieces.push_back({nameOf(level, list, i, spots[i].image), kind, x, spots[i].y, spotBox(spots[i], x)});
    }
    return pieces;
}

// Rooms share sets of trash pictures. Levels 3, 5 to 7 and 11 to 14 fall through to set 3, while
// 15 and up use set 15.
int trashPrefixOf(int level) {
    if (level == 1 || level == 2 || level == 4 || level == 8) return level;
    if (level == 9 || level == 10) return 9;
    return level >= 15 ? 15 : 3;
}

// Trash item k starts at position k - 1 with the picture "%ddirt%d.png"; a spare position is measured with
// the level's last picture.
std::vector<Piece> trashOf(int level, std::span<const TrashSpot> spots, const Screen& s) {
    std::vector<Piece> pieces;
    // Declared outside the loop so that a position without a picture of its own still has the last
    // one found. If "9dirt12.png" is not in the manifest, the twelfth place in level 9 is measured
    // with "9dirt11.png".
    std::string image;
    for (size_t i = 0; i < spots.size(); ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "%ddirt%zu.png", trashPrefixOf(level), i + 1);
        // Zero width means that the manifest has no such picture.
        if (sizeOf(name).w > 0) image = name;
        float x = spots[i].x + spots[i].edge * s.d;
        pieces.push_back({nameOf(level, "trash", i, image), Kind::Trash, x, spots[i].y,
                          boxAt(sizeOf(image), x, spots[i].y)});
    }
    return pieces;
}

// The places the room's design fixed before the rest was laid out are taken as they are: they may sit
// under a tool, the bin or a button, or across the floor line.
bool placesGiven(int level, Kind kind) {
    // Level 1 is excused for all its lists, level 9 for just these three; its floor dirt, dust,
    // webs and trash still have to pass.
    return level == 1 ||
           (level == 9 && (kind == Kind::Stain || kind == Kind::WaterSpot || kind == Kind::HostDirt));
}

// Turns a whole layout into pieces for one screen and gathers every fault. An empty result means
// that the layout passes there. Lists left empty add nothing, which lets the rule tests fill in
// just the rows they need.
Faults layoutFaults(int level, const DirtLayout& layout, const Screen& s) {
    Faults faults;
    struct List {
        const char* name;
        Kind kind;
        std::vector<Piece> pieces;
    };
    // The stains and the water spots must stay first and second, because the distance check below
    // takes them by index.
    std::vector<List> lists = {
        {"wallDirt", Kind::Stain, piecesOf(level, "wallDirt", Kind::Stain, layout.wallDirt, s)},
        {"waterSpots", Kind::WaterSpot, piecesOf(level, "waterSpots", Kind::WaterSpot, layout.waterSpots, s)},
        {"floorDirt", Kind::FloorDirt, piecesOf(level, "floorDirt", Kind::FloorDirt, layout.floorDirt, s)},
        {"hostDirt", Kind::HostDirt, piecesOf(level, "hostDirt", Kind::HostDirt, layout.hostDirt, s)},
        {"floorDust", Kind::FloorDust, piecesOf(level, "floorDust", Kind::FloorDust, layout.floorDust, s)},
        {"webs", Kind::Web, piecesOf(level, "webs", Kind::Web, layout.webs, s)},
        {"trash", Kind::Trash, trashOf(level, layout.trash, s)},
    };
    for (const List& list : lists) {
        bool given = placesGiven(level, list.kind);
        // Faults of one list are gathered apart so that they can be dropped as a whole when its
        // places are given.
        Faults own;
        for (const Piece& p : list.pieces) checkPiece(own, level, p, s);
        if (!(list.kind == Kind::Web && websOutOfPlay(level))) checkOverlaps(own, list.pieces, s);
        // Skips the general rules' findings only. The distance between a stain and its water spot
        // is checked after the loop, so it holds for levels 1 and 9 as well.
        if (given) continue;
        faults.insert(faults.end(), own.begin(), own.end());
    }
    // A water spot covers its own stain.
    const std::vector<Piece>& stains = lists[0].pieces;
    const std::vector<Piece>& spots = lists[1].pieces;
    // Spot i belongs to stain i, so moving a row in one list means moving its partner. The shorter
    // length guards layouts that have stains without spots. A distance of exactly 100 still
    // passes; a stain at (500, 600) with its spot at (500, 720) is 120 apart and fails.
    for (size_t i = 0; i < std::min(stains.size(), spots.size()); ++i)
        if (std::hypot(spots[i].x - stains[i].x, spots[i].y - stains[i].y) > 100)
            fault(faults, spots[i], s, "too far from " + stains[i].what);
    return faults;
}

// The narrow screen comes first and the wide one second: the placement test checks the shift of
// entry 1. The names are also what a case's screen field is matched against.
const Screen kScreens[] = {screenOf("1024x768", 1024, 768), screenOf("2400x1080", 2400, 1080)};

// Every fault starts on a new line below the test's message; no faults give an empty string.
std::string joined(const Faults& faults) {
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    return all;
}

// ---- what each room holds --------------------------------------------------------------------------

using Images = std::vector<std::string>;

// The left list is taken by value and extended, so shared lists such as floor3 are not changed
// when a chain of + begins with them.
Images operator+(Images a, const Images& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The round brackets choose the constructor that takes a count and a value. The count must not be
// negative, as it is converted to an unsigned size.
Images times(const std::string& image, int n) {
    return Images(size_t(n), image);
}

// "%dWallDirt%d.png" with p and each k from a to b.
Images wallSeries(int p, int a, int b) {
    Images images;
    // Both ends are included: wallSeries(2, 1, 12) gives twelve names, from "2WallDirt1.png" to
    // "2WallDirt12.png". The order does not matter to the comparison, which sorts both sides.
    for (int k = a; k <= b; ++k)
        images.push_back(std::to_string(p) + "WallDirt" + std::to_string(k) + ".png");
    return images;
}

// The same with a fixed prefix; floorSeries(4, 7) gives the four pictures numbered 4, 5, 6 and 7.
Images floorSeries(int a, int b) {
    Images images;
    for (int k = a; k <= b; ++k) images.push_back("2floorDirt" + std::to_string(k) + ".png");
    return images;
}

// What one room is expected to hold. The table fills these fields by position, so their order here
// and in the rows must match. The image lists say which pictures and how many of each, not where
// they lie.
struct Content {
    int level;
    Images wallDirt, waterSpots, floorDirt, floorDust, hostDirt;
    int webs;
    std::string web;
    // The least number of trash places; a layout may have more, except on level 9, where the count
    // must be exact.
    size_t trash;
    StainOrder order;
};

// Lists that several rooms share are built first and named after a level that uses them: floor3,
// for one, also serves levels 4, 5, 8 and 11. Changing it changes what all of those rooms must
// hold.
std::vector<Content> contentTable() {
    const Images floor3 = times("1floorDirt1.png", 5) + times("1Dirrt3.png", 2) +
                          times("2floorDirt1.png", 2) + times("2floorDirt3.png", 2) + floorSeries(4, 7);
    const Images floor12 = times("1floorDirt1.png", 2) + Images{"2floorDirt1.png"} + floorSeries(3, 7);
    const Images dust12 = Images{"1floorDust1.png", "1floorDust2.png"} + times("1floorDust4.png", 2);
    const Images dust9 =
        times("10floorDust3.png", 3) + Images{"10floorDust1.png", "10floorDust2.png", "1floorDust1.png",
                                              "1floorDust4.png", "1floorDust5.png"};
    const Images floor15 = times("1floorDirt1.png", 3) + times("2floorDirt1.png", 2) +
                           Images{"2floorDirt3.png", "2floorDirt4.png"} + times("2floorDirt5.png", 2) +
                           Images{"2floorDirt6.png", "2floorDirt7.png"};
    const Images dust15 = times("11floorDust1.png", 2) + times("11floorDust2.png", 2) +
                          Images{"1floorDust1.png"} + times("1floorDust2.png", 2) +
                          times("1floorDust4.png", 3);
    // Rooms 17 to 20 differ here just in how many "2floorDirt1.png" they have. The rest comes to
    // 15 pieces, so floor17(6) expects 21 and floor17(4) expects 19.
    auto floor17 = [](int twos) {
        return times("1floorDirt1.png", 3) + times("2floorDirt1.png", twos) +
               Images{"2floorDirt3.png", "2floorDirt4.png"} + times("2floorDirt5.png", 2) +
               times("2floorDirt6.png", 3) + Images{"2floorDirt7.png"} + times("17floorDirt1.png", 4);
    };
    const Images dust18 =
        times("11floorDust1.png", 3) + times("11floorDust2.png", 2) + times("1floorDust4.png", 3);
    // Twelve pictures from the series and three of another, 15 stains in all, which also makes 15
    // water spots once the table is completed.
    const Images wall18 = wallSeries(5, 4, 15) + times("2WallDirt1.png", 3);
    auto water = [](size_t n) { return times("WaterImage.png", int(n)); };
    const std::string net = "WebNet.png";
    using enum StainOrder;

    // An empty second list in a row does not mean a room without water spots; the loop at the end
    // fills it in. Level 1 writes its own out because it mixes several water pictures.
    std::vector<Content> table = {
        {1,
         times("1Dirrt3.png", 4) + times("1Dirrt2.png", 2) +
             Images{"1Dirrt4.png", "1Dirrt5.png", "1Dirrt2.png"},
         times("WaterImage.png", 3) + Images{"WaterImage2.png"} + times("WaterImage.png", 2) +
             Images{"WaterImage1.png", "WaterImage2.png", "WaterImage.png"},
         times("1floorDirt1.png", 4) + times("1floorDirt2.png", 2),
         times("1floorDust1.png", 3) + Images{"1floorDust2.png"} + times("1floorDust3.png", 4) +
             times("1floorDust4.png", 2) + Images{"1floorDust5.png"},
         {},
         4,
         net,
         20,
         StainsThenSpots},
        {2,
         wallSeries(2, 1, 12),
         {},
         times("1floorDirt1.png", 6) + times("1Dirrt3.png", 2) + times("2floorDirt1.png", 2) +
             floorSeries(3, 7),
         times("1floorDust1.png", 2) + Images{"1floorDust2.png"} + times("1floorDust3.png", 4) +
             Images{"1floorDust4.png", "1floorDust5.png", "10floorDust1.png"},
         {},
         4,
         net,
         25,
         StainThenItsSpot},
        {3,
         wallSeries(3, 1, 18),
         {},
         floor3,
         times("11floorDust1.png", 2) + times("11floorDust2.png", 4) +
             Images{"1floorDust1.png", "1floorDust2.png"} + times("1floorDust4.png", 2),
         {},
         7,
         net,
         23,
         StainThenItsSpot},
        {4,
         wallSeries(4, 1, 17),
         {},
         floor3,
         times("11floorDust1.png", 2) + times("11floorDust2.png", 2) +
             Images{"1floorDust1.png", "1floorDust2.png", "1floorDust4.png", "10floorDust1.png"},
         {},
         7,
         net,
         20,
         StainThenItsSpot},
        {5,
         wallSeries(5, 1, 17),
         {},
         floor3,
         times("11floorDust1.png", 2) + times("11floorDust2.png", 2) +
             Images{"1floorDust1.png", "1floorDust2.png", "1floorDust4.png"},
         {},
         6,
         net,
         23,
         StainThenItsSpot},
        {6,
         wallSeries(6, 1, 11),
         {},
         times("1floorDirt1.png", 5) + times("1Dirrt3.png", 2) + times("2floorDirt1.png", 2) +
             times("2floorDirt3.png", 2) + Images{"2floorDirt4.png", "2floorDirt5.png"} +
             times("2floorDirt6.png", 3),
         times("11floorDust1.png", 2) + times("11floorDust2.png", 2) + times("1floorDust2.png", 2) +
             Images{"1floorDust4.png"},
         {},
         2,
         net,
         23,
         StainThenItsSpot},
        {7,
         wallSeries(7, 1, 13),
         {},
         times("1floorDirt1.png", 2) + times("1Dirrt3.png", 2),
         times("11floorDust2.png", 2) + Images{"1floorDust1.png", "1floorDust2.png", "1floorDust4.png"},
         {},
         3,
         net,
         23,
         StainThenItsSpot},
        {8,
         wallSeries(8, 1, 16),
         {},
         floor3,
         times("11floorDust1.png", 2) + times("11floorDust2.png", 3) +
             Images{"1floorDust1.png", "1floorDust2.png"} + times("1floorDust4.png", 2),
         {},
         6,
         net,
         29,
         StainThenItsSpot},
        {9,
         wallSeries(10, 1, 12),
         {},
         times("1floorDirt1.png", 5) + times("2floorDirt1.png", 2) + times("2floorDirt3.png", 2) +
             floorSeries(4, 7),
         dust9,
         times("9floorDirt1.png", 3),
         4,
         net,
         12,
         StainThenItsSpot},
        {10,
         wallSeries(10, 1, 12),
         {},
         times("1floorDirt1.png", 3) + times("1Dirrt3.png", 2) + times("2floorDirt1.png", 2) +
             times("2floorDirt3.png", 2) + floorSeries(4, 7),
         dust9,
         times("9floorDirt1.png", 4),
         9,
         net,
         11,
         StainThenItsSpot},
        {11,
         wallSeries(11, 1, 12),
         {},
         floor3,
         times("11floorDust1.png", 2) +
             Images{"11floorDust2.png", "1floorDust1.png", "1floorDust2.png", "1floorDust4.png"},
         {},
         3,
         net,
         23,
         StainThenItsSpot},
        {12,
         times("1Dirrt5.png", 2) + Images{"1Dirrt4.png", "11WallDirt10.png"} + times("3WallDirt6.png", 2) +
             Images{"3WallDirt8.png"},
         {},
         floor12,
         dust12,
         {},
         5,
         net,
         23,
         StainsThenSpots},
        {13,
         Images{"1Dirrt4.png", "1Dirrt5.png", "11WallDirt10.png"} + times("3WallDirt6.png", 2) +
             Images{"3WallDirt10.png"},
         {},
         floor12,
         dust12,
         {},
         4,
         "WebNetBlack.png",
         23,
         StainsThenSpots},
        {14,
         Images{"1Dirrt4.png", "1Dirrt5.png", "11WallDirt10.png"} + times("3WallDirt6.png", 2) +
             Images{"3WallDirt8.png"},
         {},
         floor12,
         dust12,
         {},
         4,
         net,
         23,
         StainsThenSpots},
        {15, wallSeries(5, 1, 17), {}, floor15, dust15, {}, 5, net, 23, StainsThenSpots},
        {16, wallSeries(5, 1, 17), {}, floor15, dust15, {}, 5, net, 23, StainsThenSpots},
        {17,
         wallSeries(5, 4, 17) + times("2WallDirt1.png", 3),
         {},
         floor17(6),
         times("11floorDust1.png", 3) + times("11floorDust2.png", 2) + Images{"1floorDust1.png"} +
             times("1floorDust2.png", 3) + times("1floorDust4.png", 3),
         {},
         5,
         net,
         23,
         StainsThenSpots},
        {18, wall18, {}, floor17(5), dust18, {}, 5, net, 23, SpotsParked},
        {19, wall18, {}, floor17(4), dust18, {}, 5, net, 23, SpotsParked},
        {20, wall18, {}, floor17(4), dust18, {}, 4, net, 23, SpotsParked},
    };
    // Gives each stain one plain water spot where the row named none. Level 3 has 18 stains, so it
    // expects 18 of "WaterImage.png".
    for (Content& c : table)
        if (c.waterSpots.empty()) c.waterSpots = water(c.wallDirt.size());
    return table;
}

// Keeps the layout's order; callers that do not care about it pass the result through sorted.
Images imagesOf(std::span<const DirtSpot> spots) {
    Images images;
    for (const DirtSpot& s : spots) images.push_back(s.image);
    return images;
}

// Works on a copy. Two sorted lists are equal only if they hold the same pictures the same number
// of times, so a missing or doubled piece shows up, while a moved row does not.
Images sorted(Images images) {
    std::sort(images.begin(), images.end());
    return images;
}

} // namespace

TEST(RoomLayout, OnlyRoomLevelsHaveDirt) {
    // Numbers on both sides of the range 1 to 20 must give null, so that a caller can tell a level
    // without dirt from a room.
    for (int level : {-1, 0, 21, 22, 100}) EXPECT_EQ(dirtLayoutOf(level), nullptr) << "level " << level;
    for (int level = 1; level <= 20; ++level) EXPECT_NE(dirtLayoutOf(level), nullptr) << "level " << level;
}

// Each list holds the room's pictures, as many of each as the room has; the order inside a list is the
// layout's own, except where the game reads it.
TEST(RoomLayout, EveryRoomHoldsItsContent) {
    for (const Content& c : contentTable()) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        const DirtLayout* layout = dirtLayoutOf(c.level);
        // Stops the whole test rather than this level alone, since the lines below read through
        // the pointer.
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(sorted(imagesOf(layout->wallDirt)), sorted(c.wallDirt));
        EXPECT_EQ(sorted(imagesOf(layout->waterSpots)), sorted(c.waterSpots));
        EXPECT_EQ(sorted(imagesOf(layout->floorDirt)), sorted(c.floorDirt));
        EXPECT_EQ(sorted(imagesOf(layout->floorDust)), sorted(c.floorDust));
        EXPECT_EQ(sorted(imagesOf(layout->hostDirt)), sorted(c.hostDirt));
        // Needs no sorting, because all the webs of a room share one picture. It checks the number
        // and the picture together.
        EXPECT_EQ(imagesOf(layout->webs), times(c.web, c.webs));
        EXPECT_EQ(layout->stainOrder, c.order);
        if (c.level == 9)
            EXPECT_EQ(layout->trash.size(), c.trash); // one spare place for 11 pieces of trash
        else
            EXPECT_GE(layout->trash.size(), c.trash);
        // Hint arrow i points at item i, and there are 31 arrows.
        for (size_t n : {layout->wallDirt.size(), layout->floorDirt.size(), layout->floorDust.size(),
                         layout->webs.size(), layout->hostDirt.size()})
            EXPECT_LE(n, 31u);
        // A stain whose picture is missing would have an empty box and pass the overlap rules
        // unnoticed, so the size is required here.
        for (const DirtSpot& s : layout->wallDirt)
            EXPECT_GT(sizeOf(s.image).w, 0) << s.image << " has no picture";
    }
}

// The few rows whose order or look the game depends on.
TEST(RoomLayout, OrderedAndMarkedRows) {
    for (int level = 15; level <= 20; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        std::span<const DirtSpot> floor = dirtLayoutOf(level)->floorDirt;
        // Makes sure that there is at least one row after the first three, so that both sides of
        // the check below are exercised.
        ASSERT_GT(floor.size(), 3u);
        // The broom rubs the first three and flicks every later one away.
        for (size_t i = 0; i < floor.size(); ++i)
            EXPECT_EQ(floor[i].image == std::string("1floorDirt1.png"), i < 3) << "floorDirt[" << i << "]";
    }
    // Exactly one stain in all the rooms is mirrored, the first of level 12. The content test
    // ignores both order and mirroring, so this is where a moved or newly flipped row is noticed.
    for (int level = 1; level <= 20; ++level) {
        std::span<const DirtSpot> stains = dirtLayoutOf(level)->wallDirt;
        for (size_t i = 0; i < stains.size(); ++i)
            EXPECT_EQ(stains[i].flipX, level == 12 && i == 0)
                << "level " << level << " wallDirt[" << i << "]";
    }
    EXPECT_EQ(dirtLayoutOf(12)->wallDirt[0].image, std::string("1Dirrt5.png"));
}

// The rows that the room's design fixes, copied as they are.
TEST(RoomLayout, FixedRowsOfLevelsOneAndNine) {
    // Level 1 is excused from the general placement rules, so sample rows are held to their exact
    // numbers instead. The sizes are asserted before rows are read by index.
    const DirtLayout& one = *dirtLayoutOf(1);
    ASSERT_EQ(one.trash.size(), 20u);
    EXPECT_EQ(one.trash[2].x, 721);
    EXPECT_EQ(one.trash[2].edge, 0.5f);
    EXPECT_EQ(one.trash[11].y, 41);
    EXPECT_EQ(one.trash[11].edge, -1);
    ASSERT_EQ(one.waterSpots.size(), 9u);
    EXPECT_EQ(one.waterSpots[6].image, std::string("WaterImage1.png"));
    EXPECT_EQ(one.waterSpots[6].x, 120);
    EXPECT_EQ(one.waterSpots[6].scaleX, 2);
    EXPECT_EQ(one.wallDirt[5].scaleY, 1.2f);
    EXPECT_EQ(one.floorDust[8].image, std::string("1floorDust5.png"));
    EXPECT_EQ(one.webs[3].x, 1017);

    // The same for the three lists of level 9 that are taken as given: wall dirt, water spots and
    // host dirt.
    const DirtLayout& nine = *dirtLayoutOf(9);
    ASSERT_EQ(nine.wallDirt.size(), 12u);
    EXPECT_EQ(nine.wallDirt[2].x, 175);
    EXPECT_EQ(nine.wallDirt[2].edge, -0.72f);
    EXPECT_EQ(nine.wallDirt[2].rotation, -100);
    EXPECT_EQ(nine.wallDirt[7].edge, 1);
    EXPECT_EQ(nine.waterSpots[1].x, 156);
    EXPECT_EQ(nine.waterSpots[1].scaleY, 2);
    EXPECT_EQ(nine.waterSpots[11].scaleX, 1.5f);
    ASSERT_EQ(nine.hostDirt.size(), 3u);
    EXPECT_EQ(nine.hostDirt[2].x, 206);
    EXPECT_EQ(nine.hostDirt[2].y, 42);
}

// Every x is a + k × iDiffX with k from the small set the rooms use.
TEST(RoomLayout, EdgeFactorsFromTheRoomsSet) {
    // The factors are compared exactly, with no tolerance. That works as long as the layout writes
    // them as the same float values; a new factor has to be added here first.
    const float allowed[] = {0, 1, -1, 0.5f, -0.5f, 0.7f, -0.7f, 0.8f, -0.8f, 0.35f, -0.72f, -0.3f};
    auto ok = [&](float k) {
        return std::find(std::begin(allowed), std::end(allowed), k) != std::end(allowed);
    };
    for (int level = 1; level <= 20; ++level) {
        const DirtLayout& l = *dirtLayoutOf(level);
        for (auto list : {l.wallDirt, l.waterSpots, l.floorDirt, l.floorDust, l.hostDirt, l.webs})
            for (const DirtSpot& s : list) EXPECT_TRUE(ok(s.edge)) << "level " << level << " " << s.image;
        // Trash rows have a type of their own and cannot join the list of dirt lists above.
        for (const TrashSpot& t : l.trash) EXPECT_TRUE(ok(t.edge)) << "level " << level << " trash";
    }
}

TEST(RoomLayout, EveryPieceWhereAPlayerExpectsIt) {
    // Without sizes every box would shrink to a point and the overlap rules would find nothing, so
    // an unread manifest must stop the test instead of letting it pass.
    ASSERT_FALSE(pictureSizes().empty()) << "the picture manifest was not found";
    ASSERT_GT(kScreens[1].d, 300); // the wide screen really is wide
    for (int level = 1; level <= 20; ++level)
        for (const Screen& s : kScreens) {
            // All faults of a level on a screen are gathered and printed together, so one run
            // shows everything that has to move.
            Faults faults = layoutFaults(level, *dirtLayoutOf(level), s);
            EXPECT_TRUE(faults.empty()) << joined(faults);
        }
}

// Each rule finds its fault in a small room made to break it.
TEST(RoomLayout, RulesCatchMisplacedPieces) {
    // The level matters as much as the layout: it sets the floor line, the bin, the tools and
    // whether webs are in play.
    struct Case {
        const char* name;
        int level;
        DirtLayout layout;
        // A part of the expected message, not the whole of it.
        const char* fault;
        const char* screen = nullptr; // any screen when null
    };
    // The layouts in the cases refer to these arrays, so the rows have to outlive them. At y = 300
    // the stain is below the 420 line.
    static const DirtSpot stainOnFloor[] = {{.image = "2WallDirt1.png", .x = 500, .y = 300}};
    static const DirtSpot dustOnWall[] = {{.image = "1floorDust1.png", .x = 500, .y = 500}};
    // An edge of -1 moves the dust along with the tools, so it stays under them on both screens.
    static const DirtSpot dustUnderTools[] = {{.image = "1floorDust1.png", .x = 150, .y = 250, .edge = -1}};
    static const DirtSpot dirtUnderBin[] = {{.image = "1floorDirt1.png", .x = 900, .y = 150, .edge = 1}};
    static const DirtSpot webUnderButton[] = {{.image = "WebNet.png", .x = 60, .y = 700, .edge = -1}};
    static const DirtSpot dirtFarLeft[] = {{.image = "1floorDirt1.png", .x = 150, .y = 60}};
    // Moves with the right edge, and the mop's finger with it, 110 further right at 1070 + d.
    static const DirtSpot dustFarRight[] = {{.image = "1floorDust1.png", .x = 960, .y = 300, .edge = 1}};
    // With an edge of 3 the stain moves three times as far as the edge of the screen does. With no
    // shift it stays at 600, so the case asks for the fault on the wide screen.
    static const DirtSpot stainOffWide[] = {{.image = "2WallDirt1.png", .x = 600, .y = 600, .edge = 3}};
    // The centres are 40 apart across and 20 apart up, so the pictures share far more than the
    // margin.
    static const DirtSpot twoStains[] = {{.image = "2WallDirt1.png", .x = 500, .y = 600},
                                         {.image = "2WallDirt2.png", .x = 540, .y = 620}};
    static const DirtSpot oneStain[] = {{.image = "2WallDirt1.png", .x = 500, .y = 600}};
    static const DirtSpot farSpot[] = {{.image = "WaterImage.png", .x = 500, .y = 720}};
    // Lies 30 to the right of the left bin's centre and 15 above it, and both move with the left
    // edge.
    static const DirtSpot hostUnderLeftBin[] = {{.image = "9floorDirt1.png", .x = 100, .y = 150, .edge = -1}};
    static const DirtSpot webInTheRoom[] = {{.image = "WebNet.png", .x = 500, .y = 700}};
    static const TrashSpot trashInBin[] = {{.x = 950, .y = 150, .edge = 1}};
    static const TrashSpot trashOnWall[] = {{.x = 500, .y = 600}};
    const Case cases[] = {
        {"stain on the floor", 2, {.wallDirt = stainOnFloor}, "wrong side of the floor line"},
        {"dust on the wall", 2, {.floorDust = dustOnWall}, "wrong side of the floor line"},
        {"dust under the resting tools", 2, {.floorDust = dustUnderTools}, "under the resting tools"},
        {"dirt under the bin", 3, {.floorDirt = dirtUnderBin}, "under the bin"},
        {"web under the home button", 3, {.webs = webUnderButton}, "under a panel button"},
        {"broom held off the left edge", 3, {.floorDirt = dirtFarLeft}, "the broom cannot reach it"},
        {"mop held off the right edge",
         3,
         {.floorDust = dustFarRight},
         "the mop cannot reach it",
         "1024x768"},
        {"stain carried off a wide screen", 3, {.wallDirt = stainOffWide}, "off screen", "2400x1080"},
        {"two stains on top of each other", 4, {.wallDirt = twoStains}, "on top of"},
        {"water spot away from its stain", 4, {.wallDirt = oneStain, .waterSpots = farSpot}, "too far from"},
        {"host dirt under the bin on the left",
         10,
         {.hostDirt = hostUnderLeftBin},
         "under the bin on the left"},
        {"web of a level without a web stage", 18, {.webs = webInTheRoom}, "far above the room"},
        {"trash in the bin", 5, {.trash = trashInBin}, "under the bin"},
        {"trash on the wall", 5, {.trash = trashOnWall}, "wrong side of the floor line"},
    };
    for (const Case& c : cases) {
        bool found = false;
        // Collected from both screens just for the failure message, which then shows what was
        // reported instead.
        Faults all;
        for (const Screen& s : kScreens) {
            Faults faults = layoutFaults(c.level, c.layout, s);
            all.insert(all.end(), faults.begin(), faults.end());
            // The reason and the screen, if one is given, must appear in the same message. Other
            // faults beside it do no harm, since a misplaced piece may break several rules at
            // once.
            for (const std::string& f : faults)
                if (f.find(c.fault) != std::string::npos &&
                    (!c.screen || f.find(c.screen) != std::string::npos))
                    found = true;
        }
        EXPECT_TRUE(found) << c.name << ": expected \"" << c.fault << "\", found:" << joined(all);
    }
}
