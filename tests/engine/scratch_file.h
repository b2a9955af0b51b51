#pragma once
// A file of the test's own bytes in the temporary folder, named for the test process, removed by the
// test when it is done with it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace scratch {

inline std::string writeFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("glimmer-" + std::to_string(::getpid()) + "-" + name))
            .string();
    FILE* f = std::fopen(path.c_str(), "wb");
    EXPECT_TRUE(f) << path;
    if (f) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    return path;
}

} // namespace scratch
