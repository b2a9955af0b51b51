#pragma once
// The particle file reader: every key of a particle plist as a typed, documented field, and the particle
// image it names or embeds. Data only; the particle system node builds its emitter from this.
//
// Conventions of the whole struct: lengths in design units (1 unit = 1 design pixel), speeds in units/s,
// accelerations in units/s², angles in degrees counter-clockwise from +x with y up, times in seconds,
// colour channels in 0..1. Space is y-up with the origin at the emitter.
#include "engine/core/renderer.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// A value drawn once per particle at birth as `value + variance × u`, u uniform in [-1, 1].
struct ParticleRange {
    float value = 0;
    float variance = 0;
};

// A colour, 0..1 per channel, straight (not premultiplied) alpha.
struct ParticleColor {
    float r = 0, g = 0, b = 0, a = 0;
};

enum class ParticleEmitterType {
    Gravity, // emitterType 0: particles fly from a spawn area under speed, gravity and accelerations
    Radius,  // emitterType 1: particles circle the origin while their radius moves from max to min
};

// The particle image: a file to load, or PNG bytes decoded from the file itself. Exactly one is set.
struct ParticleTexture {
    std::string name;         // the bare name of textureFileName, or the plist's name for an embedded image
    std::string path;         // resolved image file (beside the plist, else through the search paths)
    std::vector<uint8_t> png; // a whole PNG file, from textureImageData, when no usable file was found
};

// The most particles one system keeps alive; a file asking for more is held to this, with a warning.
inline constexpr int kParticleMaxCount = 20000;

struct ParticleConfig {
    ParticleEmitterType emitterType = ParticleEmitterType::Gravity; // emitterType
    int maxParticles = 1;   // maxParticles: most alive at once; the emission rate is maxParticles / lifespan
    float duration = 0;     // duration, s: how long the emitter emits; negative = forever (-1 in files)
    ParticleRange lifespan; // particleLifespan(Variance), s: life of one particle; no birth if drawn <= 0
    ParticleRange angle;    // angle(Variance), degrees: emission direction, 90 = straight up

    // Gravity mode (emitterType 0); read in both modes, used in this one.
    float sourcePositionVarianceX = 0; // sourcePositionVariancex, units: half-width of the spawn area
    float sourcePositionVarianceY = 0; // sourcePositionVariancey, units: half-height of the spawn area
    ParticleRange speed;               // speed(Variance), units/s: initial speed along `angle`
    float gravityX = 0;                // gravityx, units/s²: constant acceleration
    float gravityY = 0;                // gravityy, units/s²: constant acceleration, positive is up
    ParticleRange radialAcceleration;  // radialAcceleration / radialAccelVariance, units/s²: + pushes away
    ParticleRange
        tangentialAcceleration; // tangentialAcceleration / tangentialAccelVariance, units/s²: + is CCW

    // Radius mode (emitterType 1); read in both modes, used in this one.
    ParticleRange maxRadius;       // maxRadius(Variance), units: distance from the origin at birth
    ParticleRange minRadius;       // minRadius(Variance), units: distance at death, reached linearly
    ParticleRange rotatePerSecond; // rotatePerSecond(Variance), degrees/s: angular speed, + is CCW

    // Both modes: the sprite over its life (start at birth, finish at death, linear in between).
    ParticleRange startSize;     // startParticleSize(Variance), units: drawn width at birth
    ParticleRange finishSize;    // finishParticleSize(Variance), units: drawn width at death (min 0 drawn)
    ParticleRange rotationStart; // rotationStart(Variance), degrees CCW: sprite rotation at birth
    ParticleRange rotationEnd;   // rotationEnd(Variance), degrees CCW: sprite rotation at death

    // Colours, each channel clamped to 0..1 here; the variances hold their magnitude, at most 1. The
    // simulation clamps again after drawing value + variance × u per channel.
    ParticleColor startColor;          // startColorRed/Green/Blue/Alpha
    ParticleColor startColorVariance;  // startColorVarianceRed/Green/Blue/Alpha
    ParticleColor finishColor;         // finishColorRed/Green/Blue/Alpha
    ParticleColor finishColorVariance; // finishColorVarianceRed/Green/Blue/Alpha

    BlendFunc blend; // blendFuncSource / blendFuncDestination; an unsupported factor gives normal blending
    bool absolutePosition = false; // true: born particles stay put in the world when the emitter moves

    ParticleTexture texture; // from textureFileName, else textureImageData

    // Births per second: maxParticles / particleLifespan, 0 when the lifespan is not positive.
    float emissionRate() const { return lifespan.value > 0 ? float(maxParticles) / lifespan.value : 0.0f; }
};

struct ParticleConfigResult {
    std::optional<ParticleConfig> config; // empty when the file was refused or is missing
    std::string error;    // one message naming the file, e.g. "Spray.plist: maxParticles is 0; ..."
    bool missing = false; // the file does not exist: callers make no node and stay quiet
    std::vector<std::string> warnings; // suspicious but usable values, each naming the file
};

// Turns a bare image name into a full path through the engine's search paths; "" when not found.
using ParticleImageLookup = std::function<std::string(const std::string&)>;

// Reads the particle file at `path`; textureFileName is looked up beside it first, then through `find`.
ParticleConfigResult loadParticleConfig(const std::string& path,
                                        const ParticleImageLookup& findInSearchPaths);

// The same from bytes in memory; `name` is used in messages and `folder` is where textureFileName is
// looked up first.
ParticleConfigResult parseParticleConfig(std::string_view bytes, const std::string& name,
                                         const std::string& folder,
                                         const ParticleImageLookup& findInSearchPaths);

} // namespace eng
