#pragma once
// What the level map shows on its 13-screen landscape: the tiles, the scenery and one icon per level.

// Landscape tile k shows "LevelBg%d.jpg" with picture[k], placed at x = 1024 k; the last five tiles are
// mirrored, so the landscape ends in a mirror image of its middle.
struct MapTile {
    int picture;
    bool mirrored = false;
};

inline constexpr MapTile kMapTiles[] = {
    {.picture = 1},
    {.picture = 2},
    {.picture = 3},
    {.picture = 4},
    {.picture = 5},
    {.picture = 6},
    {.picture = 7},
    {.picture = 8},
    {.picture = 8, .mirrored = true},
    {.picture = 7, .mirrored = true},
    {.picture = 6, .mirrored = true},
    {.picture = 5, .mirrored = true},
    {.picture = 4, .mirrored = true},
};
inline constexpr float kMapTileWidth = 1024;

struct MapPicture {
    const char* image;
    float x, y;
};

// Under the icons.
inline constexpr MapPicture kMapHouses[] = {
    {.image = "LevelHouse.png", .x = 2834, .y = 407},
    {.image = "LevelMermaidHouse.png", .x = 877, .y = 403},
};
// Over the icons.
inline constexpr MapPicture kMapTitles[] = {
    {.image = "LevelMermaidHouse2.png", .x = 877, .y = 403},
    {.image = "LevelTitle2.png", .x = 920, .y = 526},
    {.image = "LevelTitle1.png", .x = 2852, .y = 673},
    {.image = "LevelHGirl.png", .x = 4109, .y = 331},
};

// Icons 0 to 24 by level number. 13 and 14 have none (the Halloween series is reached through 12);
// 23 and 24 are scenery and never react.
struct MapIcon {
    bool exists = false;
    float x = 0, y = 0;
    int z = 0;
};

inline constexpr int kMapIconCount = 25;
inline constexpr int kLastTappableIcon = 22;

inline constexpr MapIcon kMapIcons[kMapIconCount] = {
    {.exists = true, .x = 3157, .y = 195, .z = 2}, // 0: the word game
    {.exists = true, .x = 2511, .y = 198, .z = 2}, // 1
    {.exists = true, .x = 2517, .y = 476},         // 2
    {.exists = true, .x = 2197, .y = 282},         // 3
    {.exists = true, .x = 2837, .y = 185, .z = 2}, // 4
    {.exists = true, .x = 2833, .y = 454},         // 5
    {.exists = true, .x = 5467, .y = 373},         // 6
    {.exists = true, .x = 7587, .y = 359},         // 7
    {.exists = true, .x = 3147, .y = 474},         // 8
    {.exists = true, .x = 8847, .y = 344},         // 9
    {.exists = true, .x = 9845, .y = 412},         // 10
    {.exists = true, .x = 3477, .y = 286},         // 11
    {.exists = true, .x = 4439, .y = 547},         // 12: the Halloween series
    {},                                            // 13
    {},                                            // 14
    {.exists = true, .x = 6535, .y = 466},         // 15
    {.exists = true, .x = 458, .y = 502},          // 16
    {.exists = true, .x = 1283, .y = 503},         // 17
    {.exists = true, .x = 1577, .y = 189},         // 18
    {.exists = true, .x = 157, .y = 188},          // 19
    {.exists = true, .x = 1282, .y = 176},         // 20
    {.exists = true, .x = 459, .y = 175},          // 21: rescue
    {.exists = true, .x = 883, .y = 188},          // 22: rescue
    {.exists = true, .x = 10890, .y = 486},        // 23: scenery
    {.exists = true, .x = 11870, .y = 562},        // 24: scenery
};

// The icons the two hand hints point at: the first hand at one of 16 to 22, the second at one of these.
inline constexpr int kFirstHandBase = 16;
inline constexpr int kSecondHandIcons[] = {0, 1, 2, 3, 4, 5, 8, 11};
inline constexpr int kHandChoices = 7;
