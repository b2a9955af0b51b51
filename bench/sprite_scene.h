#pragma once
// The drawing benchmarks' scene: N round, soft-edged 32 x 32 dots at half opacity drifting across a
// 1024 x 768 target and turning as they go, the same in every frame for every renderer measured.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace bench {

inline constexpr int kWidth = 1024, kHeight = 768, kSide = 32;

// A round dot with soft edges, so that blending does real work on every pixel.
inline std::vector<uint8_t> dotPixels() {
    std::vector<uint8_t> px(size_t(kSide) * kSide * 4);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            float d = std::hypot(float(x) - 15.5f, float(y) - 15.5f) / 16.0f;
            uint8_t* p = &px[(size_t(y) * kSide + size_t(x)) * 4];
            p[0] = uint8_t(255 - 6 * x), p[1] = uint8_t(60 + 6 * y), p[2] = 200;
            p[3] = uint8_t(255 * std::clamp(1.2f - d, 0.0f, 1.0f));
        }
    return px;
}

// Where sprite i is in frame f (design units, y up): sprites drift right and up at their own speeds and
// turn clockwise, in degrees, as they go.
struct Pose {
    float x, y, rotation;
};
inline Pose pose(int i, int frame) {
    float speed = 1.0f + float(i % 7);
    float x = std::fmod(float(i * 37 % kWidth) + speed * float(frame), float(kWidth));
    float y = std::fmod(float(i * 91 % kHeight) + 0.5f * speed * float(frame), float(kHeight));
    return {x, y, float((i * 13 + frame * 3) % 360)};
}

} // namespace bench
