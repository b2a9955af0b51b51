// Any bytes through the property-list reader: a value tree or a message, never a crash, a hang or
// unbounded memory. Every value of a tree that was read is visited through the typed accessors.
#include "engine/platform/plist.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

size_t visit(const eng::PlistValue& v, int depth) {
    if (depth > eng::kPlistMaxDepth + 1) std::abort(); // the reader let a tree deeper than its limit through
    size_t n = 1;
    (void)v.number();
    (void)v.integer();
    (void)v.boolean();
    (void)v.utcSeconds();
    if (const eng::PlistDict* d = v.dict())
        for (const auto& [key, child] : *d) {
            if (v.find(key) != &child) std::abort();
            n += visit(child, depth + 1);
        }
    if (const eng::PlistArray* a = v.array())
        for (const eng::PlistValue& child : *a) n += visit(child, depth + 1);
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::PlistResult r =
        eng::parsePlist(std::string_view(reinterpret_cast<const char*>(data), size), "Fuzz.plist");
    if (r.root) {
        if (!r.error.empty()) std::abort(); // a tree and an error at once
        if (visit(*r.root, 0) > eng::kPlistMaxElements + 1) std::abort();
    } else if (r.error.empty()) {
        std::abort(); // refused without a word
    }
    return 0;
}
