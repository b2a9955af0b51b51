#pragma once
// The size a PNG or JPEG file says it has, read from its first bytes before anything is decoded, so
// that a damaged header is named for what it is ("size 70000x70000 is not possible") and no picture of
// an impossible size is ever decoded.
#include <cstddef>
#include <cstdint>
#include <string>

namespace eng {

// The largest side a picture of ours may have.
constexpr int kMaxPictureSide = 16384;

// An empty string with the size filled in, else what is wrong with the header.
std::string readImageHeader(const uint8_t* bytes, size_t size, int& width, int& height);

} // namespace eng
