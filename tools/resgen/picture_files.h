#pragma once
// Drawn pictures written as real files: PNG with straight alpha, JPEG for the ".jpg" names, and atlas
// pages composed from their regions' recipes.
#include "tools/resgen/manifest.h"

#include <map>
#include <string>

namespace resgen {

// Draws `row` and writes it to `path` as PNG or JPEG by the file name's extension. Throws on failure.
void writePicture(const PictureRow& row, const std::string& path);

// A page row's recipe "atlas Name.atlas" draws every region of that atlas file, each by the recipe of
// the manifest row named like the region in folder "@Name.atlas".
void writeAtlasPage(const PictureRow& page, const std::string& atlasPath,
                    const std::map<std::string, const PictureRow*>& regions, const std::string& path);

} // namespace resgen
