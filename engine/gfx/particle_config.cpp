/*
 * Turns a particle plist into a checked ParticleConfig. Both entry points parse the plist and pass
 * it to fromPlist(), which reads the values through a KeyReader that writes errors and warnings
 * straight into the result. An error does not stop the reading of further keys, but the picture is
 * looked for only if there has been none. The config is handed over only when the whole run
 * recorded no error; warnings go along either way.
 */
#include "engine/gfx/particle_config.h"

#include "engine/gfx/particle_image_data.h"
#include "engine/platform/files.h"
#include "engine/platform/image.h"
#include "engine/platform/plist.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace eng {

namespace {

// Reads the keys of one particle dictionary, keeping the first error and every warning.
class KeyReader {
public:
    // Keeps references only, so the dictionary, the name and the result must outlive the reader.
    KeyReader(const PlistValue& root, const std::string& name, ParticleConfigResult& result)
        : root_(root), name_(name), result_(result) {}

    bool failed() const { return !result_.error.empty(); }
    void fail(const std::string& what) {
        // Later errors are dropped, so the message names the first key that went wrong in reading
        // order.
        if (!failed()) result_.error = name_ + ": " + what;
    }
    void warn(const std::string& what) { result_.warnings.push_back(name_ + ": " + what); }

    // Integer and real both read as a number; a missing key, or an empty string, reads as 0.
    float number(const char* key) {
        const PlistValue* v = root_.find(key);
        if (!v) return 0;
        if (v->isNumber()) {
            double d = v->number();
            // Checked before the clamp, which would let a value that is not a number through.
            if (!std::isfinite(d)) {
                fail(std::string("\"") + key + "\" is not a finite number");
                return 0;
            }
            // The bounds lie within a float's range, so the cast cannot overflow: 1e300 in the
            // file arrives as 1e30.
            return float(std::clamp(d, -1e30, 1e30));
        }
        if (v->kind() == PlistValue::Kind::Bool) return v->boolean() ? 1.0f : 0.0f;
        if (const std::string* s = v->string(); s && s->empty()) {
            warn(std::string("\"") + key + "\" is an empty string; read as 0");
            return 0;
        }
        // The 0 returned here is only a filler that lets reading go on; the recorded error keeps
        // the config from being handed out.
        fail(std::string("\"") + key + "\" must be a number");
        return 0;
    }

    ParticleRange range(const char* key, const char* varianceKey) {
        return {number(key), number(varianceKey)};
    }

    ParticleColor color(const std::string& prefix) {
        // Prefix and channel make up the key: "startColor" and "Red" read "startColorRed". A value
        // of 1.5 is held to 1, and a missing channel is 0, alpha included.
        auto channel = [&](const char* c) { return std::clamp(number((prefix + c).c_str()), 0.0f, 1.0f); };
        return {channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
    }

    std::string text(const char* key) {
        const PlistValue* v = root_.find(key);
        // A missing key is no error here; readTexture() takes the empty text to mean that the file
        // names or embeds no picture.
        if (!v) return {};
        if (const std::string* s = v->string()) return *s;
        fail(std::string("\"") + key + "\" must be a string");
        return {};
    }

    bool flag(const char* key) {
        const PlistValue* v = root_.find(key);
        if (!v) return false;
        // Some files write flags as numbers, so both kinds are accepted.
        if (v->kind() == PlistValue::Kind::Bool || v->isNumber()) return v->boolean();
        fail(std::string("\"") + key + "\" must be true, false or a number");
        return false;
    }

private:
    const PlistValue& root_;
    const std::string& name_;
    ParticleConfigResult& result_;
};

// A number from the file as a message shows it; not cast to an integer, which 1e30 would not fit.
std::string numberText(float value) {
    // %g writes at most six significant digits, 770 as 770 and 1e30 as 1e+30, so the buffer is
    // large enough.
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(value));
    return text;
}

// The numeric blend constants of the common graphics APIs; 776 (SRC_ALPHA_SATURATE) has no SDL factor.
bool blendFactorOf(float value, BlendFactor& out) {
    struct Known {
        int code;
        BlendFactor factor;
    };
    static constexpr Known kKnown[] = {
        {0, BlendFactor::Zero},       {1, BlendFactor::One},
        {768, BlendFactor::SrcColor}, {769, BlendFactor::OneMinusSrcColor},
        {770, BlendFactor::SrcAlpha}, {771, BlendFactor::OneMinusSrcAlpha},
        {772, BlendFactor::DstAlpha}, {773, BlendFactor::OneMinusDstAlpha},
        {774, BlendFactor::DstColor}, {775, BlendFactor::OneMinusDstColor},
    };
    for (const Known& k : kKnown) {
        // Compared as floats, which hold these codes exactly; 770.5 therefore matches nothing
        // instead of being cut to 770.
        if (float(k.code) == value) {
            out = k.factor;
            return true;
        }
    }
    return false;
}

// textureFileName beside the plist first, then by its bare name through the search paths.
std::string findImage(const std::string& file, const std::string& folder, const ParticleImageLookup& find) {
    if (file.empty()) return {};
    // An absolute path is not joined to the folder. For "img/dot.png" in a plist from "fx",
    // "fx/img/dot.png" is tried first and then "dot.png" through the lookup.
    if (file.front() != '/' && !folder.empty()) {
        std::string beside = folder + (folder.back() == '/' ? "" : "/") + file;
        if (Files::fileExists(beside)) return beside;
    }
    // The lookup may be an empty function, and calling that would throw.
    if (!find) return {};
    size_t slash = file.find_last_of('/');
    return find(slash == std::string::npos ? file : file.substr(slash + 1));
}

void readTexture(KeyReader& keys, ParticleConfig& c, const std::string& name, const std::string& folder,
                 const ParticleImageLookup& find) {
    std::string file = keys.text("textureFileName");
    std::string embedded = keys.text("textureImageData");
    // A key of the wrong type has already failed and reads as empty; going on would treat it as
    // absent.
    if (keys.failed()) return;
    c.texture.path = findImage(file, folder, find);
    if (!c.texture.path.empty()) {
        int w = 0, h = 0;
        std::string damage = readImageSize(c.texture.path, w, h);
        if (damage.empty()) {
            // Without a slash find_last_of() gives npos, and npos + 1 wraps to 0, so the whole
            // name is kept.
            c.texture.name = file.substr(file.find_last_of('/') + 1);
            return;
        }
        // Cleared so that the config does not point at the damaged file when the embedded picture
        // takes its place.
        c.texture.path.clear();
        if (embedded.empty()) {
            keys.fail("the particle image \"" + file + "\" is damaged: " + damage);
            return;
        }
        keys.warn("the particle image \"" + file + "\" is damaged (" + damage + "); using the embedded one");
    }
    if (embedded.empty()) {
        keys.fail(file.empty() ? std::string("names no particle image and embeds none")
                               : "the particle image \"" + file + "\" is not found and the file embeds none");
        return;
    }
    ParticleImageData data = decodeParticleImageData(embedded);
    if (!data.error.empty()) {
        keys.fail(data.error);
        return;
    }
    // An embedded picture has no file of its own, so it goes by the plist's name, and path stays
    // empty.
    c.texture.name = name;
    c.texture.png = std::move(data.png);
}

ParticleConfigResult fromPlist(PlistResult plist, const std::string& name, const std::string& folder,
                               const ParticleImageLookup& findInSearchPaths) {
    ParticleConfigResult result;
    // Taken over before the checks below, so that they reach the caller even when there is no
    // dictionary to read.
    result.missing = plist.missing;
    result.warnings = std::move(plist.warnings);
    if (!plist.root) {
        result.error = plist.error;
        return result;
    }
    if (!plist.root->isDict()) {
        result.error = name + ": a particle file holds one dictionary";
        return result;
    }
    KeyReader keys(*plist.root, name, result);
    ParticleConfig c;

    // A missing key reads as 0 and so means gravity.
    float type = keys.number("emitterType");
    if (type == 0)
        c.emitterType = ParticleEmitterType::Gravity;
    else if (type == 1)
        c.emitterType = ParticleEmitterType::Radius;
    else
        keys.fail("emitterType must be 0 (gravity) or 1 (radius)");

    float count = keys.number("maxParticles");
    // A missing key reads as 0 and fails here too, so maxParticles has to be in the file.
    if (!(count >= 1)) {
        keys.fail("maxParticles is below 1; a system needs room for at least one particle");
    } else if (count > float(kParticleMaxCount)) {
        // The upper limit is tested before the cast to int, because a value such as 1e30 would not
        // fit one. Within the limits a fraction is cut off: 20.7 gives 20.
        keys.warn("maxParticles " + numberText(count) + " is held to " + std::to_string(kParticleMaxCount));
        c.maxParticles = kParticleMaxCount;
    } else {
        c.maxParticles = int(count);
    }

    c.duration = keys.number("duration");
    // The value is kept as read; the warning only tells a stray negative number from the
    // deliberate -1.
    if (c.duration < 0 && c.duration != -1) keys.warn("duration is negative but not -1; it emits for ever");
    c.lifespan = keys.range("particleLifespan", "particleLifespanVariance");
    if (!(c.lifespan.value > 0)) keys.warn("particleLifespan is not positive; nothing is emitted");
    c.angle = keys.range("angle", "angleVariance");

    // A key that is not found reads as 0 without a warning, so the spelling must follow the files
    // exactly: a small x and y here, and "Accel" cut short in the variance keys below.
    c.sourcePositionVarianceX = keys.number("sourcePositionVariancex");
    c.sourcePositionVarianceY = keys.number("sourcePositionVariancey");
    c.speed = keys.range("speed", "speedVariance");
    c.gravityX = keys.number("gravityx");
    c.gravityY = keys.number("gravityy");
    c.radialAcceleration = keys.range("radialAcceleration", "radialAccelVariance");
    c.tangentialAcceleration = keys.range("tangentialAcceleration", "tangentialAccelVariance");

    c.maxRadius = keys.range("maxRadius", "maxRadiusVariance");
    c.minRadius = keys.range("minRadius", "minRadiusVariance");
    c.rotatePerSecond = keys.range("rotatePerSecond", "rotatePerSecondVariance");

    c.startSize = keys.range("startParticleSize", "startParticleSizeVariance");
    c.finishSize = keys.range("finishParticleSize", "finishParticleSizeVariance");
    c.rotationStart = keys.range("rotationStart", "rotationStartVariance");
    c.rotationEnd = keys.range("rotationEnd", "rotationEndVariance");

    c.startColor = keys.color("startColor");
    c.startColorVariance = keys.color("startColorVariance");
    c.finishColor = keys.color("finishColor");
    c.finishColorVariance = keys.color("finishColorVariance");

    float src = keys.number("blendFuncSource"), dst = keys.number("blendFuncDestination");
    // Asked separately because a missing key and a written 0 both read as 0, and 0 is a valid
    // factor. If only one of the two keys is there, the other counts as 0, which is Zero.
    bool hasBlend = plist.root->find("blendFuncSource") || plist.root->find("blendFuncDestination");
    BlendFunc blend;
    if (hasBlend) {
        // Read into a local first: when the source is known but the destination is not, blend is
        // half filled, and c.blend must keep its default.
        if (blendFactorOf(src, blend.src) && blendFactorOf(dst, blend.dst)) {
            c.blend = blend;
        } else {
            keys.warn("blend factors " + numberText(src) + "/" + numberText(dst) +
                      " are not supported; drawing with normal blending");
        }
    }
    c.absolutePosition = keys.flag("absolutePosition");

    // Comes last because it touches the disk and may decode embedded data, which is wasted work
    // once a key has failed.
    if (!keys.failed()) readTexture(keys, c, name, folder, findInSearchPaths);
    if (keys.failed()) return result;
    result.config = std::move(c);
    return result;
}

} // namespace

ParticleConfigResult parseParticleConfig(std::string_view bytes, const std::string& name,
                                         const std::string& folder,
                                         const ParticleImageLookup& findInSearchPaths) {
    return fromPlist(parsePlist(bytes, name), name, folder, findInSearchPaths);
}

ParticleConfigResult loadParticleConfig(const std::string& path,
                                        const ParticleImageLookup& findInSearchPaths) {
    size_t slash = path.find_last_of('/');
    // The bare file name goes into the messages and names an embedded picture: "fx/fire.plist"
    // gives "fire.plist".
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return fromPlist(readPlistFile(path), name, Files::folderOf(path), findInSearchPaths);
}

} // namespace eng
