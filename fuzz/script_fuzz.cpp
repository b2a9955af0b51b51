// Any bytes as a headless script: each line is a command or a message naming its line, never a crash.
#include "engine/backend/headless/script.h"
#include "engine/backend/headless/selector.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    for (int number = 1; start <= text.size(); ++number) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string error;
        std::optional<eng::ScriptCommand> c =
            eng::parseScriptLine(text.substr(start, end - start), number, error);
        if (c && !error.empty()) std::abort();
        if (!error.empty() && error.find("line " + std::to_string(number)) != 0) std::abort();
        start = end + 1;
    }
    eng::Selector selector;
    std::string error;
    if (!eng::parseSelector(text, selector, error) && error.empty()) std::abort();
    return 0;
}
