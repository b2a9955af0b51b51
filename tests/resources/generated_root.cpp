/*
 * Locates the generated resources and parses the text sources they are made from into rows the
 * tests can compare with the files. The two roots are compile-time macros, and the other paths are
 * built on them. textLines does the shared line reading; pictureRows and soundRows split its lines
 * into fields. Nothing is cached except the folder list, so each call reads the disk again.
 */
#include "generated_root.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace restest {

const std::vector<std::string>& searchFolders() {
    static const std::vector<std::string> folders = {
        "Resources",       "Common",         "MainScreen",   "LevelScreen", "Sounds",
        "Tools",           "BgItems",        "DustBinDirts", "NewDirts",    "WordGame",
        "OtherActivities", "HalloweenViews", "Animations",   "PuzzelView",  "Lvl15_22"};
    return folders;
}

std::string resourceRoot() {
    return GLIMMER_RESOURCES;
}

std::string sourcePath(const std::string& relative) {
    return std::string(GLIMMER_SOURCE_DIR) + "/" + relative;
}

// The result follows the search order, with one entry per folder, so a caller can tell a missing
// file (empty) from a duplicate (two or more).
std::vector<std::string> foldersHolding(const std::string& name) {
    std::vector<std::string> found;
    for (const std::string& folder : searchFolders())
        if (fs::exists(fs::path(resourceRoot()) / folder / name)) found.push_back(folder);
    return found;
}

std::vector<std::string> textLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        size_t start = line.find_first_not_of(" \t\r");
        // The '#' test looks at the first non-blank character, so an indented comment is skipped
        // too.
        if (start == std::string::npos || line[start] == '#') continue;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        // `start` is still valid here because the trimming above shortens just the end: "  a b \r"
        // becomes "a b".
        lines.push_back(line.substr(start));
    }
    return lines;
}

namespace {

void readPictures(const std::string& path, std::vector<PictureRow>& rows) {
    // Counts the lines textLines kept, starting again for each file, so blank and comment lines do
    // not advance it.
    int number = 0;
    for (const std::string& line : textLines(path)) {
        ++number;
        size_t bar = line.find('|');
        // Without a bar, `bar` is npos and the whole line is taken as the head.
        std::istringstream head(line.substr(0, bar));
        PictureRow row;
        head >> row.name >> row.folder >> row.width >> row.height;
        row.recipe = bar == std::string::npos ? "" : line.substr(bar + 1);
        row.line = number;
        if (!row.folder.empty() && row.folder[0] != '@') rows.push_back(row);
    }
}

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

} // namespace

std::vector<PictureRow> pictureRows() {
    std::vector<PictureRow> rows;
    readPictures(sourcePath("assets/manifest.txt"), rows);
    if (fs::exists(sourcePath("assets/skeletons/pages.txt")))
        readPictures(sourcePath("assets/skeletons/pages.txt"), rows);
    return rows;
}

std::vector<SoundRow> soundRows() {
    std::vector<SoundRow> rows;
    for (const std::string& line : textLines(sourcePath("assets/sounds.txt"))) {
        // "tick.mp3 | Sounds | len 0.1 ; tone 0" splits at the first two bars into "tick.mp3",
        // "Sounds" and "len 0.1 ; tone 0"; a later bar would stay in the recipe.
        size_t a = line.find('|'), b = line.find('|', a + 1);
        SoundRow row{trim(line.substr(0, a)), trim(line.substr(a + 1, b - a - 1)), trim(line.substr(b + 1))};
        std::istringstream recipe(row.recipe);
        std::string op;
        // The length is read just when "len" is the recipe's first word; otherwise it stays 0.
        if (recipe >> op && op == "len") recipe >> row.length;
        rows.push_back(row);
    }
    return rows;
}

} // namespace restest
