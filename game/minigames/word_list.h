#pragma once
// The word game's levels, read out of "Words.plist" and checked against the grid and the wheel. The
// game's loader and the resource test share these checks, so a list that passes the test plays.
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/plist.h"

inline constexpr int kWordLevelCount = 100;

// The keys of a level's words, read in this order; a missing key or an empty string is skipped.
inline constexpr const char* kWordKeys[] = {"0", "1", "2", "3", "4"};

struct WordLevel {
    int level = 0;
    std::vector<std::string> words; // in list order
    std::string answer;             // the words joined: one letter per grid box
    std::string wheel;              // each distinct letter once, in order of first appearance
    int layout = -1;                // index into kGridLayouts
};

// Either the level or a plain message for the player's alert saying what is wrong with the list.
struct WordLevelResult {
    std::optional<WordLevel> level;
    std::string error;

    bool ok() const { return level.has_value(); }
};

// Level `level` (1 to kWordLevelCount) of the parsed list.
WordLevelResult readWordLevel(const eng::PlistValue& root, int level);

// The same from the result of reading the file, which may have failed.
WordLevelResult readWordLevel(const eng::PlistResult& file, int level);

// Every level of the list checked; one message per fault found, none when the whole list plays.
std::vector<std::string> checkWordList(const eng::PlistValue& root);
