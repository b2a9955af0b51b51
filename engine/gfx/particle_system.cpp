/*
 * Loads a particle file into a node, simulates its particles and draws them as one batch of
 * textured quads. Creation resolves the name, reads the config, then gets the texture, and gives
 * null if any of these fails. Each update first ages and moves the living particles, then adds new
 * ones, and last may remove the node from its parent. Drawing only reads the particle list that
 * updating leaves behind. Random values come from the engine's shared source, so changing the
 * order of draws changes the effect seen for a given seed.
 */
#include "engine/gfx/particle_system.h"

#include "engine/core/engine.h"
#include "engine/core/renderer.h"
#include "engine/core/texture.h"
#include "engine/platform/file_reports.h"
#include "engine/platform/files.h"
#include "engine/platform/image.h"
#include "engine/platform/system.h"

#include <cmath>
#include <cstdio>

namespace eng {

namespace {

float lerp(float a, float b, float f) {
    return a + (b - a) * f;
}
float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// value + variance × u, u uniform in [-1, 1], from the engine's seedable source.
float drawValue(const ParticleRange& r) {
    return r.value + r.variance * Engine::current().random().symmetric();
}

// Each channel draws its own number, so a variance shifts the hue as well as the brightness.
// Braces fix the order as r, g, b, a.
ParticleColor drawColor(const ParticleColor& c, const ParticleColor& var) {
    Random& rnd = Engine::current().random();
    return {clamp01(c.r + var.r * rnd.symmetric()), clamp01(c.g + var.g * rnd.symmetric()),
            clamp01(c.b + var.b * rnd.symmetric()), clamp01(c.a + var.a * rnd.symmetric())};
}

uint8_t toByte(float f) {
    return uint8_t(std::lround(clamp01(f) * 255.0f));
}

// The particle image named by the file: shared through the texture cache when the search paths find
// the same file, else loaded on its own; an embedded PNG is decoded at once.
std::shared_ptr<Texture> loadTexture(const ParticleTexture& t, const std::string& plistName) {
    Engine& e = Engine::current();
    if (!t.path.empty()) {
        // The cache is asked by bare name, so it is used only if that name resolves to this very
        // file. Otherwise a picture of the same name in another folder could appear instead.
        if (e.files().fullPathForFilename(t.name) == t.path) return e.textures().get(t.name);
        int w = 0, h = 0;
        if (isDamagedFile(t.name)) return nullptr;
        std::string error = readImageSize(t.path, w, h);
        if (!error.empty()) {
            reportDamagedFile(t.name, "picture", error + " (the particle image of " + plistName + ")");
            return nullptr;
        }
        return std::make_shared<Texture>(t.name, t.path, w, h);
    }
    std::string error;
    std::optional<Image> img = decodeImageBytes(t.png.data(), t.png.size(), error);
    if (!img) {
        // Reported under the plist's name, the same string create() tests with isDamagedFile().
        reportDamagedFile(plistName, "particle file", "its embedded picture: " + error);
        return nullptr;
    }
    return std::make_shared<Texture>(t.name, img->width, img->height, std::move(img->rgba));
}

} // namespace

std::unique_ptr<ParticleSystem> ParticleSystem::create(const std::string& file) {
    Engine& e = Engine::current();
    if (isDamagedFile(file)) return nullptr;
    std::string path = e.files().fullPathForFilename(file);
    if (path.empty()) {
        e.missing().note(file);
        return nullptr;
    }
    Files& files = e.files();
    ParticleConfigResult r = loadParticleConfig(
        path, [&files](const std::string& name) { return files.fullPathForFilename(name); });
    // Warnings go out before the config is tested, so they appear even for a refused file.
    for (const std::string& w : r.warnings) reportFileWarning(w);
    if (!r.config) {
        if (r.missing)
            e.missing().note(file);
        else
            reportDamagedFile(file, "particle file", r.error);
        return nullptr;
    }
    // Must precede the move of the config below, which takes the texture description with it.
    std::shared_ptr<Texture> texture = loadTexture(r.config->texture, file);
    if (!texture) return nullptr;
    return createWithConfig(std::move(*r.config), std::move(texture));
}

std::unique_ptr<ParticleSystem> ParticleSystem::createWithConfig(ParticleConfig config,
                                                                 std::shared_ptr<Texture> texture) {
    if (!texture) return nullptr;
    return std::make_unique<ParticleSystem>(std::move(config), std::move(texture));
}

ParticleSystem::ParticleSystem(ParticleConfig config, std::shared_ptr<Texture> texture)
    : config_(std::move(config)), texture_(std::move(texture)) {
    setAnchorPoint({0.5f, 0.5f});
    // Capped so that a large maxParticles doesn't claim its memory up front; the vector grows past
    // 1024 if needed.
    particles_.reserve(size_t(std::min(config_.maxParticles, 1024)));
    scheduleUpdate();
}

// Living particles are left for update() to finish. Only resetSystem() sets running_ again.
void ParticleSystem::stopSystem() {
    running_ = false;
    pending_ = 0;
}

void ParticleSystem::resetSystem() {
    running_ = true;
    elapsed_ = 0;
    pending_ = 0;
    particles_.clear();
}

void ParticleSystem::spawn() {
    const ParticleConfig& c = config_;
    Particle p{};
    p.life = drawValue(c.lifespan);
    // Later steps divide by life, so it must be positive; the negated test also rejects NaN. A
    // lifespan of 1 with variance 2 draws from -1 to 3, so about a quarter of the births give no
    // particle.
    if (!(p.life > 0)) return;
    if (c.emitterType == ParticleEmitterType::Gravity) {
        Random& rnd = Engine::current().random();
        p.pos = {c.sourcePositionVarianceX * rnd.symmetric(), c.sourcePositionVarianceY * rnd.symmetric()};
        float a = degToRad(drawValue(c.angle));
        float speed = drawValue(c.speed);
        p.velocity = {speed * std::cos(a), speed * std::sin(a)};
        p.radialAccel = drawValue(c.radialAcceleration);
        p.tangentialAccel = drawValue(c.tangentialAcceleration);
    } else {
        // Kept in degrees, like omega; advance() converts their sum.
        p.theta0 = drawValue(c.angle);
        p.omega = drawValue(c.rotatePerSecond);
        p.radius0 = drawValue(c.maxRadius);
        p.radius1 = drawValue(c.minRadius);
        float t = degToRad(p.theta0);
        p.pos = {p.radius0 * std::cos(t), p.radius0 * std::sin(t)};
    }
    if (c.absolutePosition) p.birthOrigin = nodeToWorldTransform().apply({0, 0});
    p.color0 = drawColor(c.startColor, c.startColorVariance);
    p.color1 = drawColor(c.finishColor, c.finishColorVariance);
    p.size0 = drawValue(c.startSize);
    p.size1 = drawValue(c.finishSize);
    p.rotation0 = drawValue(c.rotationStart);
    p.rotation1 = drawValue(c.rotationEnd);
    // update() spawns after its moving loop, so a newborn is drawn once before advance() touches
    // it and needs its birth look set here.
    p.color = p.color0;
    p.size = std::max(0.0f, p.size0);
    p.rotation = p.rotation0;
    particles_.push_back(p);
}

// One step of a living particle: gravity mode by semi-implicit Euler, radius mode in closed form.
void ParticleSystem::advance(Particle& p, float dt) const {
    float f = std::min(1.0f, p.age / p.life);
    if (config_.emitterType == ParticleEmitterType::Gravity) {
        float len = p.pos.length();
        // At the exact origin there is no outward direction, so both directed accelerations drop
        // out instead of dividing by zero.
        Vec2 r = len > 0 ? p.pos * (1.0f / len) : Vec2{};
        // The outward direction turned 90° counter-clockwise: (1, 0) gives (0, 1).
        Vec2 t{-r.y, r.x};
        Vec2 acc = Vec2{config_.gravityX, config_.gravityY} + r * p.radialAccel + t * p.tangentialAccel;
        p.velocity += acc * dt;
        p.pos += p.velocity * dt;
    } else {
        // Computed from the age rather than added up per frame, so no error builds up: 90° at
        // 180°/s is 180° after 0.5 s.
        float theta = degToRad(p.theta0 + p.omega * p.age);
        float radius = lerp(p.radius0, p.radius1, f);
        p.pos = {radius * std::cos(theta), radius * std::sin(theta)};
    }
    p.color = {clamp01(lerp(p.color0.r, p.color1.r, f)), clamp01(lerp(p.color0.g, p.color1.g, f)),
               clamp01(lerp(p.color0.b, p.color1.b, f)), clamp01(lerp(p.color0.a, p.color1.a, f))};
    p.size = std::max(0.0f, lerp(p.size0, p.size1, f));
    p.rotation = lerp(p.rotation0, p.rotation1, f);
}

void ParticleSystem::update(float dt) {
    // Survivors are packed to the front in their old order. `kept` can't pass the element being
    // read, so nothing unread is overwritten.
    size_t kept = 0;
    for (Particle& p : particles_) {
        p.age += dt;
        if (p.age >= p.life) continue;
        advance(p, dt);
        particles_[kept++] = p;
    }
    particles_.resize(kept);

    // Tested before the births, so a duration of 0 emits nothing and a negative one doesn't
    // expire. A step that starts inside the duration emits in full: 0.1 s with steps of 0.06 s
    // emits for two steps.
    if (running_ && config_.duration >= 0 && elapsed_ >= config_.duration) running_ = false;
    if (running_) {
        // Births blocked by maxParticles are dropped, not saved up; the small slack keeps a rate that
        // adds up to whole particles (10 a second over 60 frames) from losing one to rounding.
        pending_ += double(config_.emissionRate()) * dt;
        // A birth that spawn() refuses still uses up its share, so the loop ends. With 2.5
        // pending, two are tried and 0.5 carries over.
        while (pending_ >= 1 - 1e-6 && int(particles_.size()) < config_.maxParticles) {
            spawn();
            pending_ -= 1;
        }
        // Drops whole births blocked by the limit, so 3.4 becomes 0.4. The max removes the tiny
        // negative left when the slack let a birth through early.
        pending_ = std::max(0.0, pending_ - std::floor(pending_ + 1e-6));
        elapsed_ += dt;
    }
    // Kept last because removal may destroy this node, after which no member can be touched.
    if (autoRemove_ && isFinished()) removeFromParent();
}

// Each particle is its picture scaled uniformly to its drawn width and turned counter-clockwise by its
// rotation (the format's sense; a node would turn by minus this).
void ParticleSystem::draw(Renderer& r, const Affine& world, uint8_t opacity, Color3B color) {
    if (particles_.empty() || !texture_ || opacity == 0 || texture_->width() <= 0) return;
    Affine toNode;
    // Brings each stored world birthplace into the node's present space. An unrotated, unscaled
    // emitter that moved from x = 100 to 130 gets -30, which cancels the move.
    if (config_.absolutePosition) toNode = nodeToWorldTransform().inverse();
    float aspect = float(texture_->height()) / float(texture_->width());
    vertices_.clear();
    indices_.clear();
    for (const Particle& p : particles_) {
        if (p.size <= 0) continue;
        Vec2 at = p.pos;
        if (config_.absolutePosition) at += toNode.apply(p.birthOrigin);
        // Size is the width and the height follows the picture: size 32 with a 64 × 32 texture
        // gives half extents of 16 and 8.
        float hw = p.size * 0.5f, hh = hw * aspect;
        float rad = degToRad(p.rotation), cs = std::cos(rad), sn = std::sin(rad);
        auto corner = [&](float x, float y) {
            return world.apply({at.x + x * cs - y * sn, at.y + x * sn + y * cs});
        };
        // The node's tint scales the colour and its opacity the alpha, in whole numbers: 128 × 128
        // / 255 gives 64.
        Color4B c{uint8_t(toByte(p.color.r) * color.r / 255), uint8_t(toByte(p.color.g) * color.g / 255),
                  uint8_t(toByte(p.color.b) * color.b / 255), uint8_t(toByte(p.color.a) * opacity / 255)};
        int base = int(vertices_.size());
        // Corners run counter-clockwise from bottom left. Texture v is 1 at the bottom because it
        // runs down the picture while y runs up.
        vertices_.push_back({corner(-hw, -hh), c, {0, 1}});
        vertices_.push_back({corner(hw, -hh), c, {1, 1}});
        vertices_.push_back({corner(hw, hh), c, {1, 0}});
        vertices_.push_back({corner(-hw, hh), c, {0, 0}});
        // Two triangles share the diagonal from corner 0 to 2; the second quad, with base 4, gives
        // 4 5 6 and 4 6 7.
        for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
    }
    if (vertices_.empty()) return;
    r.drawTriangles(texture_.get(), vertices_.data(), int(vertices_.size()), indices_.data(),
                    int(indices_.size()), config_.blend);
}

} // namespace eng
