// Every particle file loads through the engine, with its texture found in the resource folders.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/gfx/particle_config.h"
#include "generated_root.h"

namespace {

// Picks the first folder in search order, or returns an empty string when no folder has the file.
std::string findInFolders(const std::string& name) {
    auto folders = restest::foldersHolding(name);
    return folders.empty() ? "" : restest::resourceRoot() + "/" + folders.front() + "/" + name;
}

TEST(GeneratedParticles, EveryPlistLoadsWithItsTexture) {
    int loaded = 0;
    for (const auto& entry : std::filesystem::directory_iterator(restest::sourcePath("assets/particles"))) {
        std::string name = entry.path().filename().string();
        ASSERT_EQ(restest::foldersHolding(name), std::vector<std::string>{"Animations"}) << name;
        // findInFolders serves twice: it gives the plist's own path, and it is handed to the
        // loader as the way to look up the texture.
        eng::ParticleConfigResult result = eng::loadParticleConfig(findInFolders(name), findInFolders);
        ASSERT_TRUE(result.config) << name << ": " << result.error;
        // front() is evaluated just on failure, when there is a warning to show.
        EXPECT_TRUE(result.warnings.empty()) << name << ": " << result.warnings.front();
        const eng::ParticleConfig& config = *result.config;
        EXPECT_FALSE(config.texture.path.empty())
            << name << ": texture " << config.texture.name << " not found";
        EXPECT_GT(config.emissionRate(), 0) << name;
        ++loaded;
    }
    // An exact count, so adding or removing a particle file means changing this number; an empty
    // folder cannot pass.
    EXPECT_EQ(loaded, 12);
}

} // namespace
