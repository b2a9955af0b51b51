/*
 * Turns one entry of the parsed word list into a level the game can draw, or into a message about
 * the first fault found. readEntry does the work for both the loader and the whole-list check: it
 * collects the words, checks each one, compares their lengths with the level's grid, then joins
 * them and derives the wheel. The checking helpers return an empty string for success and the
 * finished message otherwise, so their order decides which fault is reported.
 */
#include "game/minigames/word_list.h"

#include "game/minigames/word_layouts.h"

namespace {

std::string levelName(int level) {
    return "Word level " + std::to_string(level);
}

// A word as the message shows it: bytes that would not print come out as '?'.
std::string shown(const std::string& word) {
    std::string out = "\"";
    for (char c : word) out += (c >= ' ' && c <= '~') ? c : '?';
    return out + "\"";
}

std::string lengthList(const std::vector<int>& lengths) {
    std::string out;
    for (int n : lengths) out += (out.empty() ? "" : ", ") + std::to_string(n);
    return out;
}

const eng::PlistArray* levelsOf(const eng::PlistValue& root) {
    const eng::PlistValue* levels = root.find("levels");
    return levels ? levels->array() : nullptr;
}

std::string noLevelsMessage() {
    return "The word list has no \"levels\" list.";
}

std::string tooFewMessage(size_t count, int level) {
    std::string levels = std::to_string(count) + (count == 1 ? " level" : " levels");
    return "The word list has only " + levels + ", so word level " + std::to_string(level) + " is missing.";
}

bool isCapitalLetters(const std::string& word) {
    for (char c : word)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

// Searches for each letter in the rest of the word: in "ABA" the first A is found again at index
// 2. The wheel holds each letter once, so a repeat would have no second tile.
bool repeatsALetter(const std::string& word) {
    for (size_t i = 0; i < word.size(); ++i)
        if (word.find(word[i], i + 1) != std::string::npos) return true;
    return false;
}

// The words under the keys "0" to "4"; an empty string or a missing key is skipped.
std::string collectWords(const eng::PlistValue& entry, int level, std::vector<std::string>& words) {
    // Skipped keys leave no gap: words under "0" and "3" alone become words 0 and 1, and it is
    // this order that the grid lengths are compared with.
    for (const char* key : kWordKeys) {
        const eng::PlistValue* value = entry.find(key);
        if (!value) continue;
        const std::string* word = value->string();
        if (!word) return levelName(level) + " has something other than a word under \"" + key + "\".";
        if (!word->empty()) words.push_back(*word);
    }
    return {};
}

std::string checkEachWord(const std::vector<std::string>& words, int level) {
    for (size_t k = 0; k < words.size(); ++k) {
        const std::string& word = words[k];
        if (!isCapitalLetters(word))
            return levelName(level) + ": " + shown(word) + " has a letter other than A to Z.";
        if (repeatsALetter(word)) return levelName(level) + ": " + shown(word) + " uses a letter twice.";
        // Looks only at earlier words, so a pair is reported once, at its second word.
        for (size_t j = 0; j < k; ++j)
            if (words[j] == word) return levelName(level) + " has " + shown(word) + " twice.";
    }
    return {};
}

// The order counts as well as the lengths, since boxes are dealt out in list order. Level 60 uses
// the grid of 2, 2, 3, so words of 3, 2, 2 letters are refused.
std::string checkLengths(const std::vector<std::string>& words, const GridLayout& layout, int level) {
    std::vector<int> have, need;
    for (const std::string& word : words) have.push_back(static_cast<int>(word.size()));
    for (int k = 0; k < layout.wordCount; ++k) need.push_back(layout.wordLengths[k]);
    if (have == need) return {};
    std::string found = have.empty() ? "has no words" : "has words of " + lengthList(have) + " letters";
    return levelName(level) + " " + found + "; its grid needs words of " + lengthList(need) + " letters.";
}

// "CAT" and "TAR" join to "CATTAR", which gives the wheel "CATR".
std::string distinctLetters(const std::string& answer) {
    std::string wheel;
    for (char c : answer)
        if (wheel.find(c) == std::string::npos) wheel += c;
    return wheel;
}

WordLevelResult failure(std::string message) {
    return {.level = std::nullopt, .error = std::move(message)};
}

// Everything about one entry of the list that does not depend on the other entries.
WordLevelResult readEntry(const eng::PlistValue& entry, int level) {
    if (!entry.isDict()) return failure(levelName(level) + " is not a dictionary of words.");
    WordLevel result;
    result.level = level;
    // Used below as an index without a check, so callers must pass a level that some range holds.
    // readWordLevel tests this; checkWordList relies on the ranges covering 1 to 100 without a
    // gap.
    result.layout = gridLayoutForLevel(level);
    if (std::string e = collectWords(entry, level, result.words); !e.empty()) return failure(e);
    if (std::string e = checkEachWord(result.words, level); !e.empty()) return failure(e);
    if (std::string e = checkLengths(result.words, kGridLayouts[result.layout], level); !e.empty())
        return failure(e);
    // Only after the length check does the joined answer have exactly one letter for each box of
    // the grid.
    for (const std::string& word : result.words) result.answer += word;
    result.wheel = distinctLetters(result.answer);
    // wheelSpots has places for 3 or 4 tiles only. "AT" and "TEA" pass with three letters; "AB"
    // and "CDE" fit the same grid but need five.
    if (result.wheel.size() != 3 && result.wheel.size() != 4)
        return failure(levelName(level) + " uses " + std::to_string(result.wheel.size()) +
                       " different letters; the letter wheel holds 3 or 4.");
    return {.level = std::move(result), .error = {}};
}

} // namespace

WordLevelResult readWordLevel(const eng::PlistValue& root, int level) {
    if (level < 1 || level > kWordLevelCount || gridLayoutForLevel(level) < 0)
        return failure("There is no word level " + std::to_string(level) + "; the levels are 1 to " +
                       std::to_string(kWordLevelCount) + ".");
    const eng::PlistArray* levels = levelsOf(root);
    if (!levels) return failure(noLevelsMessage());
    if (static_cast<size_t>(level) > levels->size()) return failure(tooFewMessage(levels->size(), level));
    return readEntry((*levels)[level - 1], level);
}

WordLevelResult readWordLevel(const eng::PlistResult& file, int level) {
    if (file.root) return readWordLevel(*file.root, level);
    if (file.missing) return failure("The word list \"Words.plist\" is missing.");
    return failure("The word list \"Words.plist\" could not be read: " + file.error);
}

std::vector<std::string> checkWordList(const eng::PlistValue& root) {
    const eng::PlistArray* levels = levelsOf(root);
    if (!levels) return {noLevelsMessage()};
    std::vector<std::string> faults;
    if (levels->size() < static_cast<size_t>(kWordLevelCount))
        faults.push_back(tooFewMessage(levels->size(), static_cast<int>(levels->size()) + 1));
    // Stops at the shorter of the list and the level count. A list of 98 entries gives one message
    // that level 99 is missing, then at most one for each entry present.
    for (int level = 1; level <= kWordLevelCount && static_cast<size_t>(level) <= levels->size(); ++level)
        if (WordLevelResult r = readEntry((*levels)[level - 1], level); !r.ok()) faults.push_back(r.error);
    return faults;
}
