/*
 * Plays a death burst and leaves a splatter particle wherever one of its particles collides. Start
 * enters the effect in the shared AllDeathFX list, which ClearAll walks, and subscribes it to
 * collisions and to the loading of a new world. Play sets the colour that Splatter reads later, so
 * marks match the latest burst.
 */
#include "game/combat/effects/DeathFX.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Object.h"
#include "framework/core/registry/Singleton.h"
#include "game/world/worlds/WorldManager.h"

namespace game {

using namespace engine;

void DeathFX::ClearAll() {
    for (DeathFX* effect : *AllDeathFX) {
        // The list can outlast its effects, so an entry may be null.
        if (effect) effect->Clear();
    }
}

void DeathFX::Start() {
    AllDeathFX->emplace_back(this);
    m_deathFX->onCollision.Add(this, &DeathFX::Splatter);
    const auto clear = [this](Ref<WorldLevel>) { Clear(); };
    if (const auto worlds = VeskLib::Get<WorldManager>()) worlds->OnLoadNewWorld.Add({this, clear});
}

void DeathFX::Play(Color color, float scale, int burstCycles, float velocityLimit) {
    m_deathFX->color = m_deathCloudFX->color = color;
    m_deathFX->Owner().SetLocalScale(Vec3(scale));
    // The first burst is edited in place, so the death system needs at least one.
    m_deathFX->bursts.at(0).cycles = burstCycles;
    m_deathFX->speedLimit = velocityLimit;
    m_deathFX->Stop();
    m_deathFX->Play();
    Audio::PlayAt(m_sound, Position());
}

void DeathFX::Clear() {
    m_deathFX->Clear();
    m_splatterFX->Clear();
}

void DeathFX::Splatter(std::span<const ParticleSystem::Collision> collisions) {
    constexpr float kOffSurface = 0.01f;
    for (const auto& [point, normal] : collisions) {
        Particle& splat = m_splatterFX->EmitOne();
        splat.position = point + normal * kOffSurface;
        // The right-hand factor applies first: it turns forward onto the surface normal, then the
        // random angle spins the mark about that normal.
        splat.rotation = AngleAxis(m_random.Range(0.0f, 360.0f), normal) * Quat(kForward, normal);
        splat.color = m_deathFX->color;
    }
}

}  // namespace game
