// Any bytes as a settings store file: read, or refused with a reason. What is read writes back to a
// text that reads to the same values. The bytes are tried as they are, and again as the body of a store
// under a header and a correct end line, since random bytes almost never carry a matching checksum.
#include "engine/platform/settings_store.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <zlib.h>

namespace {

void readBack(const std::string& text) {
    std::map<std::string, eng::SettingsStore::Value> values;
    if (!eng::parseSettings(text, values).empty()) return;
    std::map<std::string, eng::SettingsStore::Value> again;
    if (!eng::parseSettings(eng::formatSettings(values), again).empty() || again != values) std::abort();
}

std::string sealed(const std::string& body) {
    std::string text = "glimmer-settings 1\n" + body;
    if (!text.empty() && text.back() != '\n') text += '\n';
    size_t lines = 0;
    for (char c : text) lines += c == '\n';
    const uLong crc =
        crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(text.data()), uInt(text.size()));
    char end[40];
    std::snprintf(end, sizeof end, "end %zu %08lx\n", lines - 1, crc & 0xffffffffUL);
    return text + end;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    readBack(bytes);
    readBack(sealed(bytes));
    return 0;
}
