#pragma once
// The generated resource folders and the text sources they are made from, for the resource tests.
#include <string>
#include <vector>

namespace restest {

// The fifteen search-path folders, in the game's search order.
const std::vector<std::string>& searchFolders();

std::string resourceRoot();
std::string sourcePath(const std::string& relative);

// The folders of the generated root that hold a file of this name.
std::vector<std::string> foldersHolding(const std::string& name);

struct PictureRow {
    std::string name, folder, recipe;
    int width = 0, height = 0;
    int line = 0;
};

// Picture rows of the manifest and of the skeletons' page list (atlas regions, folder "@...", left out).
std::vector<PictureRow> pictureRows();

struct SoundRow {
    std::string name, folder, recipe;
    double length = 0; // the recipe's "len", 0 when it has none
};
std::vector<SoundRow> soundRows();

// Non-empty lines that do not start with '#'.
std::vector<std::string> textLines(const std::string& path);

} // namespace restest
