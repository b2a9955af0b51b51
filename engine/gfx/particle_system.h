#pragma once
// A particle emitter read from a particle plist. It emits maxParticles / particleLifespan particles a
// second while it runs (for `duration` seconds, or for ever at -1), then stops; once the last particle
// has died it is finished, and, if asked, removes itself from its parent.
#include "engine/core/node.h"
#include "engine/gfx/particle_config.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class Texture;

class ParticleSystem : public Node {
public:
    // A bare name through the search paths (or a full path). Null when the file is missing (remembered
    // by the engine, nothing said) or damaged (one message on stderr naming the file).
    static std::unique_ptr<ParticleSystem> create(const std::string& file);
    // Null when the texture is null.
    static std::unique_ptr<ParticleSystem> createWithConfig(ParticleConfig config,
                                                            std::shared_ptr<Texture> texture);
    ParticleSystem(ParticleConfig config, std::shared_ptr<Texture> texture);

    const char* typeName() const override { return "Particles"; }

    // Stops emitting; the particles alive finish their lives.
    void stopSystem();
    // Starts emitting again from an elapsed time of 0, without the particles alive now.
    void resetSystem();
    // Emitting now.
    bool isActive() const { return running_; }
    // Stopped, with no particle left.
    bool isFinished() const { return !running_ && particles_.empty(); }
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }

    int getParticleCount() const { return int(particles_.size()); }
    float getEmissionRate() const { return config_.emissionRate(); }
    float getDuration() const { return config_.duration; }
    void setDuration(float seconds) { config_.duration = seconds; }
    const ParticleConfig& config() const { return config_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }

    void update(float dt) override;
    void draw(Renderer& r, const Affine& world, uint8_t opacity, Color3B color) override;

private:
    struct Particle {
        Vec2 pos;         // from the origin, in node units, y up
        Vec2 birthOrigin; // world position of the emitter at birth (absolute positioning only)
        Vec2 velocity;
        float radialAccel, tangentialAccel;
        float theta0, omega, radius0, radius1; // radius mode
        float age, life;
        ParticleColor color0, color1;
        float size0, size1;
        float rotation0, rotation1;
        ParticleColor color;
        float size, rotation;
    };
    void spawn();
    void advance(Particle& p, float dt) const;

    ParticleConfig config_;
    std::shared_ptr<Texture> texture_;
    std::vector<Particle> particles_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    double elapsed_ = 0, pending_ = 0;
    bool running_ = true;
    bool autoRemove_ = false;
};

} // namespace eng
