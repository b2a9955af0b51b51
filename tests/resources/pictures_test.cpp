// Every picture of the manifest comes out of the build once, in its folder, decodable, at its size.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "engine/platform/image.h"
#include "generated_root.h"

namespace {

using restest::PictureRow;

std::string firstBytes(const std::string& path, size_t n) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(n, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(n));
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

TEST(GeneratedPictures, ManifestNamesEachPictureOnceInAKnownFolder) {
    std::map<std::string, std::string> seen;
    const auto& folders = restest::searchFolders();
    for (const PictureRow& row : restest::pictureRows()) {
        EXPECT_TRUE(std::find(folders.begin(), folders.end(), row.folder) != folders.end())
            << row.name << ": folder " << row.folder;
        auto [it, fresh] = seen.emplace(row.name, row.folder);
        EXPECT_TRUE(fresh) << row.name << " is listed in " << it->second << " and " << row.folder;
    }
    EXPECT_GT(seen.size(), 800u);
}

TEST(GeneratedPictures, EachExistsOnceDecodesAndHasItsManifestSize) {
    int checked = 0;
    for (const PictureRow& row : restest::pictureRows()) {
        auto holders = restest::foldersHolding(row.name);
        ASSERT_EQ(holders, std::vector<std::string>{row.folder}) << row.name;
        std::string path = restest::resourceRoot() + "/" + row.folder + "/" + row.name;
        // A ".jpg" name is a real JPEG, everything else a real PNG.
        std::string magic = firstBytes(path, 4);
        if (row.name.ends_with(".jpg"))
            EXPECT_EQ(magic.substr(0, 3), std::string("\xFF\xD8\xFF", 3)) << row.name;
        else
            EXPECT_EQ(magic, std::string("\x89PNG", 4)) << row.name;
        std::string error;
        auto image = eng::decodeImageFile(path, error);
        ASSERT_TRUE(image) << row.name << ": " << error;
        EXPECT_EQ(image->width, row.width) << row.name;
        EXPECT_EQ(image->height, row.height) << row.name;
        ++checked;
    }
    EXPECT_GT(checked, 800);
}

// A picture that draws nothing would pass the size check; every one must show something, and the
// pictures that stand alone on screen must not be blank rectangles either.
TEST(GeneratedPictures, EachShowsSomething) {
    for (const PictureRow& row : restest::pictureRows()) {
        std::string error;
        auto image = eng::decodeImageFile(restest::resourceRoot() + "/" + row.folder + "/" + row.name, error);
        ASSERT_TRUE(image) << row.name;
        size_t visible = 0;
        std::set<uint64_t> colours; // colour and alpha: white particles and shadows vary in alpha only
        for (size_t i = 0; i + 3 < image->rgba.size(); i += 4) {
            if (image->rgba[i + 3] == 0) continue;
            ++visible;
            if (colours.size() < 4)
                colours.insert(uint64_t(image->rgba[i]) << 24 | uint64_t(image->rgba[i + 1]) << 16 |
                               uint64_t(image->rgba[i + 2]) << 8 | image->rgba[i + 3]);
        }
        EXPECT_GT(visible, 0u) << row.name << " is empty";
        bool plainFill =
            row.recipe.find(';') == std::string::npos && row.recipe.find("bg ") != std::string::npos;
        if (!plainFill) {
            EXPECT_GT(colours.size(), 1u) << row.name << " is one flat colour";
        }
    }
}

} // namespace
