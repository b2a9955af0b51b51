#pragma once
// The text sources of the resources: the picture manifest and the sound list.
#include <string>
#include <vector>

namespace resgen {

// One picture: where it goes, how big it is and how to draw it. A folder of the form "@Name.atlas"
// marks a region drawn into that atlas's page instead of a file of its own.
struct PictureRow {
    std::string name;
    std::string folder;
    int width = 0;
    int height = 0;
    std::string recipe;
    int line = 0;
};

// One sound: its folder and how to make it.
struct SoundRow {
    std::string name;
    std::string folder;
    std::string recipe;
    int line = 0;
};

// Reads "name folder width height | recipe" rows; '#' starts a comment line. Throws std::runtime_error
// naming the file and line of a malformed row.
std::vector<PictureRow> readPictureManifest(const std::string& path);

// Reads "name with spaces.mp3 | folder | recipe" rows.
std::vector<SoundRow> readSoundList(const std::string& path);

bool isAtlasRegion(const PictureRow& row);

} // namespace resgen
