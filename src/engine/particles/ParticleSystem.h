#pragma once

#include <span>
#include <vector>

#include "engine/base/Curve.h"
#include "engine/base/Event.h"
#include "engine/particles/EmitterShape.h"
#include "engine/particles/Particle.h"
#include "engine/particles/Spread.h"
#include "engine/render/Renderer.h"

namespace engine {

class ModelAsset;
class Sprite;
class Texture;

BOOST_DEFINE_ENUM_CLASS(ParticleStop, StopEmittingAndClear, StopEmitting)
BOOST_DEFINE_ENUM_CLASS(ParticleSpace, World, Local)
BOOST_DEFINE_ENUM_CLASS(ParticleEnding, Stay, Deactivate, Destroy)
BOOST_DEFINE_ENUM_CLASS(ParticleFacing, Camera, Velocity, Ground, Emitter)
/// The shader knows these by their order.
BOOST_DEFINE_ENUM_CLASS(ParticleLook, Glow, Disc, Ring, Spark, Star, Puff, Square, Splat, Slash, Rays, Plus)

/// Emits, moves and draws particles; docs/content/effects.md explains the settings, which code may change at any time.
/// It simulates after every `Update` and before other `LateUpdate`s, on a generator of its own.
/// Playing, stopping and clearing include the systems below it. Deactivating it stops and clears it.
class ParticleSystem : public Renderer {
public:
    static constexpr int kExecutionOrder = -4000;

    struct Burst {
        float time = 0;
        Spread count = 10;
        int cycles = 1;
        float interval = 0.05f;

        DESCRIBE(Burst, (), time, count, cycles, interval)
    };
    /// In world space.
    struct Collision {
        Vec3 point;
        Vec3 normal;
    };

    float duration = 1;
    float delay = 0;
    bool loop = false;
    bool prewarm = false;
    bool playOnEnable = true;
    bool realTime = false;
    float simulationSpeed = 1;
    ParticleSpace space = ParticleSpace::World;
    ParticleEnding ending = ParticleEnding::Stay;

    int maxParticles = 200;
    float rate = 0;
    float ratePerUnit = 0;
    std::vector<Burst> bursts;
    EmitterShape shape;

    Spread life = 1;
    Spread speed = 0;
    Spread size = 1;
    Spread roll = 0;
    Spread spin = 0;
    Vec3 startRotation = kZero;  ///< Degrees.
    Color color = kWhite;
    std::vector<Color> tints;

    float gravity = 0;
    Vec3 drift = kZero;
    float drag = 0;
    float swirl = 0;
    float speedLimit = 0;
    std::vector<Ref<Object>> collisionPlanes;
    bool hitsGround = false;
    float bounce = 0.35f;
    bool dieOnCollision = false;

    Curve sizeOverLife = Curve::Constant(1);
    Gradient colorOverLife;
    ParticleLook look = ParticleLook::Glow;
    Ref<Sprite> sprite;
    Ref<Texture> texture;
    Ref<ModelAsset> model;
    ParticleFacing facing = ParticleFacing::Camera;
    Vec2 aspect{1, 1};
    float stretch = 0;
    float additive = 0;
    float pull = 0;

    /// After playing, when it and the systems below it have finished emitting and their last particle has died.
    Event<> onStopped;
    /// The collisions of one update.
    Event<std::span<const Collision>> onCollision;

    /// Starts emission from its beginning, unless a looping system is emitting already. Live particles stay.
    void Play();
    void Stop(ParticleStop how = ParticleStop::StopEmitting);
    void Clear();
    /// From `Play` until it is stopped or its last particle has died.
    bool IsPlaying() const { return m_playing; }
    bool IsEmitting() const { return m_emitting; }
    /// Whether it or a system below it emits or has particles.
    bool IsAlive() const;

    /// Adds particles now, playing or not, as far as there is room.
    void Emit(int count);
    /// Adds one even when the system is full, by dropping the oldest, and answers it for the caller to alter.
    Particle& EmitOne();
    /// Oldest first; good until the next emission or update.
    std::span<Particle> Particles() { return m_particles; }
    std::span<const Particle> Particles() const { return m_particles; }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }

    /// Advances this system alone.
    void Simulate(float seconds);

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    /// How the emitter's axes lie in the particles' space.
    struct Frame {
        Vec3 origin = kZero;
        Quat rotation = kNoRotation;
        float scale = 1;
    };

    void Submit(RenderPass& pass) override;
    Material& DefaultMaterial(int index) const override;
    void StopEmitting() { Stop(); }
    void StartEmission();
    float CycleLength() const;
    void RunEmission(float seconds);
    void FireBursts(float from, float to);
    void EmitAlongPath(float seconds);
    Frame EmitterFrame() const;
    Particle& Spawn(const Frame& frame);
    void Move(float seconds);
    void Collide(Vec3 point, Vec3 normal);
    void Finish();

    std::vector<Particle> m_particles;
    std::vector<Collision> m_collisions;
    Generator m_random;
    float m_time = 0;     ///< Into this cycle; negative during the delay.
    float m_owed = 0;     ///< The fraction of a particle that the rates have run up.
    float m_heading = 0;  ///< Radians, of the last birth.
    Vec3 m_lastOrigin = kZero;
    bool m_hasLastOrigin = false;
    bool m_playing = false;
    bool m_emitting = false;
    bool m_owesStop = false;

    DESCRIBE(ParticleSystem, (Renderer), duration, delay, loop, prewarm, playOnEnable, realTime, simulationSpeed, space,
             ending, maxParticles, rate, ratePerUnit, bursts, shape, life, speed, size, roll, spin, startRotation,
             color, tints, gravity, drift, drag, swirl, speedLimit, collisionPlanes, hitsGround, bounce, dieOnCollision,
             sizeOverLife, colorOverLife, look, sprite, texture, model, facing, aspect, stretch, additive, pull, Play,
             StopEmitting, Clear, Emit)
};

}  // namespace engine
