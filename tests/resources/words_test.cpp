// The word list the game ships, and the checks the word game's loader runs on it.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/plist.h"
#include "game/minigames/word_layouts.h"
#include "game/minigames/word_list.h"

namespace {

// The source copy of the list, not the one in the generated folders, so these tests do not depend
// on the resources having been generated.
const std::string kShippedList = std::string(GLIMMER_SOURCE_DIR) + "/assets/words/Words.plist";

// A list whose entries are the given dictionary bodies, in order.
std::string listOf(const std::vector<std::string>& entries) {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>levels</key><array>";
    for (const std::string& entry : entries) text += "<dict>" + entry + "</dict>";
    return text + "</array></dict></plist>";
}

// A dictionary body with the words under "0", "1", ...
std::string wordsOf(const std::vector<std::string>& words) {
    // wordsOf({"AT", "CAT"}) puts AT under "0" and CAT under "1". The words are inserted as they
    // are, without XML escaping.
    std::string body;
    for (size_t k = 0; k < words.size(); ++k)
        body += "<key>" + std::to_string(k) + "</key><string>" + words[k] + "</string>";
    return body;
}

// Level 1 of a list that starts with this entry, level 2 with one good level before it, and so on.
std::string listWithLevel(int level, const std::string& entry) {
    std::vector<std::string> entries;
    // For level 3 this adds two good entries, so `entry` lands at index 2. The list ends there,
    // well short of the full count, which is enough for reading a single level.
    for (int n = 1; n < level; ++n) entries.push_back(wordsOf({"AT", "CAT"}));
    entries.push_back(entry);
    return listOf(entries);
}

// The words of one of the generator's hand-kept lists, upper case; '#' starts a comment.
std::set<std::string> wordFile(const std::string& name) {
    std::ifstream in(std::string(GLIMMER_SOURCE_DIR) + "/tools/words/" + name);
    // An ASSERT cannot be used in a function that returns a value. An unreadable file therefore
    // records a failure and gives an empty set, and the caller checks for that.
    EXPECT_TRUE(in) << name;
    std::set<std::string> words;
    for (std::string line; std::getline(in, line);) {
        // Without a '#', find gives npos and the whole line is kept. "cat dog # pets" yields CAT
        // and DOG.
        std::istringstream fields(line.substr(0, line.find('#')));
        for (std::string word; fields >> word;) {
            // toupper is undefined for negative values other than EOF, and a plain char may be
            // negative, hence the cast to unsigned char first.
            for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            words.insert(word);
        }
    }
    return words;
}

// Tells whether a word can be drawn on a wheel where each letter stands once. A repeated letter
// shrinks the set, so "TOO" (two letters in the set, three in the word) is refused on any wheel;
// "NUT" on "NUTR" passes.
bool canTrace(const std::string& word, const std::string& wheel) {
    std::set<char> letters(word.begin(), word.end());
    if (letters.size() != word.size()) return false;
    for (char c : letters)
        if (wheel.find(c) == std::string::npos) return false;
    return true;
}

WordLevelResult readFromText(const std::string& text, int level) {
    eng::PlistResult parsed = eng::parsePlist(text, "Words.plist");
    EXPECT_TRUE(parsed.root) << parsed.error;
    // A text that does not parse has already been recorded as a failure, and the empty result
    // keeps the null root from being dereferenced.
    if (!parsed.root) return {};
    return readWordLevel(*parsed.root, level);
}

TEST(ShippedWordList, EveryLevelPassesAndFitsItsGridAndWheel) {
    eng::PlistResult file = eng::readPlistFile(kShippedList);
    ASSERT_TRUE(file.root) << file.error;
    EXPECT_TRUE(file.warnings.empty());

    std::vector<std::string> faults = checkWordList(*file.root);
    // Each fault becomes a failure of its own without ending the test, so one run lists them
    // together.
    for (const std::string& fault : faults) ADD_FAILURE() << fault;

    for (int level = 1; level <= kWordLevelCount; ++level) {
        WordLevelResult r = readWordLevel(file, level);
        ASSERT_TRUE(r.ok()) << r.error;
        const GridLayout& grid = kGridLayouts[r.level->layout];
        // The answer is the level's words joined, and each of its letters needs one box in the
        // grid.
        EXPECT_EQ(static_cast<int>(r.level->answer.size()), grid.boxCount()) << "level " << level;
        // wheelSpots gives an empty list for a size it does not support, so a wheel of five would
        // compare 0 with 5 and fail.
        EXPECT_EQ(wheelSpots(static_cast<int>(r.level->wheel.size())).size(), r.level->wheel.size())
            << "level " << level;
    }
}

// Hand edits to the plist stay within the child word lists, and no wheel lets a rude word be traced.
TEST(ShippedWordList, UsesOnlyChildWordsAndNoWheelSpellsADeniedWord) {
    eng::PlistResult file = eng::readPlistFile(kShippedList);
    ASSERT_TRUE(file.root) << file.error;
    std::set<std::string> known = wordFile("first_words.txt");
    // merge moves the second file's words into the first set, so a word on either list counts as
    // known.
    known.merge(wordFile("allow.txt"));
    std::set<std::string> denied = wordFile("deny.txt");
    ASSERT_FALSE(known.empty());
    // With an empty denied list the inner loop below would have nothing to test and would pass for
    // any wheel.
    ASSERT_FALSE(denied.empty());

    for (int level = 1; level <= kWordLevelCount; ++level) {
        WordLevelResult r = readWordLevel(file, level);
        ASSERT_TRUE(r.ok()) << r.error;
        for (const std::string& word : r.level->words)
            EXPECT_TRUE(known.count(word))
                << "level " << level << ": " << word << " is on no child word list";
        for (const std::string& bad : denied)
            EXPECT_FALSE(canTrace(bad, r.level->wheel)) << "level " << level << " wheel " << r.level->wheel;
    }
}

TEST(WordList, ReadsWordsInKeyOrderSkippingEmptyAndMissingKeys) {
    // The keys are deliberately out of order: "3", "0", "1". Key "0" is empty and "2" is absent,
    // yet reading goes on to "3". The key "other" is ignored, even though its value is not a
    // string.
    std::string entry = "<key>3</key><string>CAT</string><key>0</key><string></string>"
                        "<key>1</key><string>AT</string><key>other</key><integer>7</integer>";
    WordLevelResult r = readFromText(listWithLevel(1, entry), 1);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.level->level, 1);
    EXPECT_EQ(r.level->words, (std::vector<std::string>{"AT", "CAT"}));
    EXPECT_EQ(r.level->answer, "ATCAT");
    // The wheel takes each letter of "ATCAT" at its first appearance: A, T, C.
    EXPECT_EQ(r.level->wheel, "ATC");
    EXPECT_EQ(r.level->layout, 0);
}

TEST(WordList, DerivesTheWheelAndGridOfALaterLevel) {
    // NUT gives N, U and T, RUN adds R, and TURN adds nothing, so the wheel is "NUTR". The word
    // lengths 3 + 3 + 4 give the 10 boxes expected below.
    WordLevelResult r = readFromText(listWithLevel(75, wordsOf({"NUT", "RUN", "TURN"})), 75);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.level->answer, "NUTRUNTURN");
    EXPECT_EQ(r.level->wheel, "NUTR");
    EXPECT_EQ(r.level->layout, gridLayoutForLevel(75));
    EXPECT_EQ(kGridLayouts[r.level->layout].boxCount(), 10);
}

// One row of the table below: `what` labels the case in failures, `text` is a whole plist, `level`
// is the level to read and `message` is the exact error expected.
struct DamagedList {
    const char* what;
    std::string text;
    int level;
    std::string message;
};

TEST(WordList, ADamagedListGivesItsMessage) {
    const DamagedList cases[] = {
        {"no levels key", "<plist><dict><key>level</key><array/></dict></plist>", 1,
         "The word list has no \"levels\" list."},
        {"levels is no array", "<plist><dict><key>levels</key><string>AT CAT</string></dict></plist>", 1,
         "The word list has no \"levels\" list."},
        {"root is an array", "<plist><array><dict/></array></plist>", 1,
         "The word list has no \"levels\" list."},
        {"no entries", listOf({}), 1, "The word list has only 0 levels, so word level 1 is missing."},
        {"too few entries", listOf({wordsOf({"AT", "CAT"})}), 2,
         "The word list has only 1 level, so word level 2 is missing."},
        {"entry is no dict",
         "<plist><dict><key>levels</key><array><string>AT</string></array></dict></plist>", 1,
         "Word level 1 is not a dictionary of words."},
        {"value is no string", listWithLevel(1, "<key>0</key><integer>12</integer>"), 1,
         "Word level 1 has something other than a word under \"0\"."},
        {"five letters", listWithLevel(1, wordsOf({"AT", "DOG"})), 1,
         "Word level 1 uses 5 different letters; the letter wheel holds 3 or 4."},
        {"six letters on a grid of four", listWithLevel(96, wordsOf({"STOP", "SNAP"})), 96,
         "Word level 96 uses 6 different letters; the letter wheel holds 3 or 4."},
        {"lengths swapped", listWithLevel(1, wordsOf({"CAT", "AT"})), 1,
         "Word level 1 has words of 3, 2 letters; its grid needs words of 2, 3 letters."},
        {"a word too few", listWithLevel(57, wordsOf({"AT", "CAT"})), 57,
         "Word level 57 has words of 2, 3 letters; its grid needs words of 2, 2, 3 letters."},
        {"a word too many", listWithLevel(1, wordsOf({"AT", "CAT", "ACT"})), 1,
         "Word level 1 has words of 2, 3, 3 letters; its grid needs words of 2, 3 letters."},
        {"no words", listWithLevel(1, "<key>0</key><string></string>"), 1,
         "Word level 1 has no words; its grid needs words of 2, 3 letters."},
        {"lower case", listWithLevel(1, wordsOf({"at", "cat"})), 1,
         "Word level 1: \"at\" has a letter other than A to Z."},
        {"a letter beyond ASCII", listWithLevel(1, wordsOf({"AT", "CA\xc3\x89"})), 1,
         "Word level 1: \"CA??\" has a letter other than A to Z."},
        {"a space", listWithLevel(1, wordsOf({"AT", "C T"})), 1,
         "Word level 1: \"C T\" has a letter other than A to Z."},
        {"a letter twice", listWithLevel(1, wordsOf({"TO", "TOO"})), 1,
         "Word level 1: \"TOO\" uses a letter twice."},
        {"a word twice", listWithLevel(53, wordsOf({"CAT", "CAT"})), 53, "Word level 53 has \"CAT\" twice."},
        {"level 0", listOf({wordsOf({"AT", "CAT"})}), 0,
         "There is no word level 0; the levels are 1 to 100."},
        {"level 101", listOf({wordsOf({"AT", "CAT"})}), 101,
         "There is no word level 101; the levels are 1 to 100."},
    };
    for (const DamagedList& c : cases) {
        // The texts are well-formed plists, so parsing succeeds and the error comes from
        // readWordLevel.
        WordLevelResult r = readFromText(c.text, c.level);
        EXPECT_FALSE(r.ok()) << c.what;
        EXPECT_EQ(r.error, c.message) << c.what;
    }
}

TEST(WordList, AFileThatCannotBeReadGivesAMessage) {
    // The result of reading the file goes to readWordLevel unchecked: that overload turns a failed
    // read into its own message, so a caller has one error to look at.
    WordLevelResult missing =
        readWordLevel(eng::readPlistFile(std::string(GLIMMER_TEST_DATA) + "/no/Words.plist"), 1);
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(missing.error, "The word list \"Words.plist\" is missing.");

    // The text stops inside the dictionary, so it is the parser that fails here.
    WordLevelResult broken =
        readWordLevel(eng::parsePlist("<plist><dict><key>levels</key>", "Words.plist"), 1);
    EXPECT_FALSE(broken.ok());
    // rfind with position 0 matches just at the start, making this a prefix test. What follows the
    // file name is the parser's own wording and is left open.
    EXPECT_EQ(broken.error.rfind("The word list \"Words.plist\" could not be read: Words.plist", 0), 0u)
        << broken.error;
}

// The shipped list with two of its levels replaced, and one with only its first 40 levels.
TEST(WordList, TheWholeFileCheckNamesEveryBadLevel) {
    eng::PlistResult file = eng::readPlistFile(kShippedList);
    ASSERT_TRUE(file.root) << file.error;
    // A copy of the array, so the edits below leave the parsed file as it was, and the short list
    // further down starts from undamaged levels.
    eng::PlistArray levels = *file.root->find("levels")->array();
    // Protects the indexes 6 and 99 and the range of 40 used below.
    ASSERT_GE(levels.size(), 100u);

    eng::PlistArray damaged = levels;
    // Index 6 is level 7: still a dictionary, but with one word where its grid needs two. Index 99
    // is level 100, which becomes a plain string.
    damaged[6] = eng::PlistValue(eng::PlistDict{{"0", eng::PlistValue(std::string("AT"))}});
    damaged[99] = eng::PlistValue(std::string("STOP POTS"));
    std::vector<std::string> faults =
        checkWordList(eng::PlistValue(eng::PlistDict{{"levels", eng::PlistValue(damaged)}}));
    // Comparing the whole list also shows that the faults come in level order, that checking goes
    // on after the first one, and that the untouched levels add none.
    EXPECT_EQ(faults, (std::vector<std::string>{
                          "Word level 7 has words of 2 letters; its grid needs words of 2, 3 letters.",
                          "Word level 100 is not a dictionary of words.",
                      }));

    eng::PlistArray shortList(levels.begin(), levels.begin() + 40);
    faults = checkWordList(eng::PlistValue(eng::PlistDict{{"levels", eng::PlistValue(shortList)}}));
    // A list that is too short gives one message, for the first missing level, not one for each of
    // the sixty absent.
    EXPECT_EQ(faults,
              (std::vector<std::string>{"The word list has only 40 levels, so word level 41 is missing."}));

    EXPECT_EQ(checkWordList(eng::PlistValue(std::string("levels"))),
              (std::vector<std::string>{"The word list has no \"levels\" list."}));
}

TEST(WordLayouts, EveryLevelHasExactlyOneGrid) {
    for (int level = 1; level <= kWordLevelCount; ++level) {
        // Counting the matches catches both kinds of mistake: a gap between ranges gives 0 and an
        // overlap gives 2.
        int ranges = 0;
        for (const GridLayoutRange& r : kGridLayoutRanges)
            if (level >= r.firstLevel && level <= r.lastLevel) ++ranges;
        EXPECT_EQ(ranges, 1) << "level " << level;
        EXPECT_GE(gridLayoutForLevel(level), 0) << "level " << level;
    }
    // Levels just outside either end have no grid, which is reported as -1.
    EXPECT_EQ(gridLayoutForLevel(0), -1);
    EXPECT_EQ(gridLayoutForLevel(kWordLevelCount + 1), -1);
    for (const GridLayoutRange& r : kGridLayoutRanges) {
        EXPECT_LE(r.firstLevel, r.lastLevel);
        EXPECT_GE(r.layout, 0);
        // `layout` is used as an index into kGridLayouts, so it has to stay below the array's
        // size.
        EXPECT_LT(r.layout, static_cast<int>(std::size(kGridLayouts)));
    }
}

// Every box of a grid stands on its own spot, clear of the others, and no spot is left over.
TEST(WordLayouts, BoxesDoNotOverlap) {
    for (const GridLayout& grid : kGridLayouts) {
        int count = grid.boxCount();
        // Has to hold before the loops below, which use `count` as a limit for indexing `boxes`.
        ASSERT_LE(count, static_cast<int>(std::size(grid.boxes)));
        // The array has a fixed size, so a smaller grid leaves entries unused at (0, 0). A
        // position there would mean the word lengths count fewer boxes than were placed.
        for (int i = count; i < static_cast<int>(std::size(grid.boxes)); ++i)
            EXPECT_TRUE(grid.boxes[i].x == 0 && grid.boxes[i].y == 0) << "spare box " << i;
        for (int i = 0; i < count; ++i)
            for (int j = i + 1; j < count; ++j) {
                // `j` starts after `i`, so each pair is measured once. Offsets of 60 and 80 give a
                // distance of exactly 100, which still passes.
                float dx = grid.boxes[i].x - grid.boxes[j].x, dy = grid.boxes[i].y - grid.boxes[j].y;
                EXPECT_GE(std::hypot(dx, dy), 100.0f) << "boxes " << i << " and " << j << " of " << count;
            }
    }
    EXPECT_EQ(wheelSpots(3).size(), 3u);
    EXPECT_EQ(wheelSpots(4).size(), 4u);
    // The wheel has layouts for three and four letters; the sizes on either side give an empty
    // list.
    EXPECT_TRUE(wheelSpots(2).empty());
    EXPECT_TRUE(wheelSpots(5).empty());
}

} // namespace
