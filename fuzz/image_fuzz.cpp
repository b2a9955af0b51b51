// Any bytes as a picture: pixels of the size the header claims, or a message, never a crash, a hang or
// unbounded memory. A picture that decodes is also read in bands, which must give the same pixels.
#include "engine/platform/image.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    std::optional<eng::Image> whole = eng::decodeImageBytes(data, size, error);
    if (!whole) {
        if (error.empty()) std::abort(); // refused without a reason
        return 0;
    }
    if (whole->rgba.size() != size_t(whole->width) * size_t(whole->height) * 4) std::abort();

    static const std::string path = "/tmp/glimmer-image-fuzz-" + std::to_string(::getpid());
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    std::vector<uint8_t> banded;
    const bool read = eng::decodeImageFileInBands(
        path, 7, [&](int w, int h) { return w == whole->width && h == whole->height; },
        [&](const uint8_t* rgba, int, int rows) {
            banded.insert(banded.end(), rgba, rgba + size_t(rows) * size_t(whole->width) * 4);
        },
        error);
    std::remove(path.c_str());
    if (!read || banded != whole->rgba) std::abort(); // the bands differ from the whole picture
    return 0;
}
