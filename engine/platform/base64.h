#pragma once
// Base64 text to bytes, as found in property-list <data> and in embedded particle images. Whitespace
// anywhere in the text is skipped, since writers wrap the text over indented lines.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace eng {

// The decoded bytes, or nothing when the text holds a character outside the base64 alphabet, padding
// in the middle, or a length that no encoder produces. Missing final padding is accepted.
std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text);

} // namespace eng
