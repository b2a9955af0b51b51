// Any bytes as a particle file: a configuration within its documented bounds, or one message naming
// the file. The image lookup finds nothing, so an embedded image is decoded whenever there is one.
#include "engine/gfx/particle_config.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto nothing = [](const std::string&) { return std::string(); };
    eng::ParticleConfigResult r = eng::parseParticleConfig(
        std::string_view(reinterpret_cast<const char*>(data), size), "Fuzz.plist", "/nonexistent", nothing);
    if (!r.config) {
        if (r.error.empty()) std::abort();
        return 0;
    }
    const eng::ParticleConfig& c = *r.config;
    if (c.maxParticles < 1 || c.maxParticles > eng::kParticleMaxCount) std::abort();
    for (float channel : {c.startColor.r, c.startColor.g, c.startColor.b, c.startColor.a, c.finishColor.r,
                          c.finishColor.g, c.finishColor.b, c.finishColor.a})
        if (!(channel >= 0 && channel <= 1)) std::abort();
    if (!std::isfinite(c.emissionRate())) std::abort();
    return 0;
}
