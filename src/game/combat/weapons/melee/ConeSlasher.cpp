/*
 * Looks for colliders before each swing and strikes at the moment of the hit. OnWeaponAnimHit
 * searches the bounds of the full cone, shortens the cone to just beyond the nearest collider and
 * hits the zombies that are still inside.
 */
#include "game/combat/weapons/melee/ConeSlasher.h"

#include "engine/audio/Audio.h"
#include "framework/parameters/GameParameterList.h"
#include "game/combat/projectiles/Strikes.h"

namespace game {

using namespace engine;

namespace {

constexpr std::size_t kMaxVictims = 50;
constexpr float kHalfHeight = 1;
constexpr float kRangeMargin = 1.2f;  // the blade reaches a little further than targets are picked

}  // namespace

Cone ConeSlasher::Swing() const {
    return {Wielder(), ShootRange * kRangeMargin, m_angleRange};
}

bool ConeSlasher::PrepareNextSwing() {
    // Room for one is enough, as only their presence counts. This tests the bounds and not the
    // cone itself, so a swing can start and still hit nobody.
    return !FoundColliders<1>(Swing().Bounds(kHalfHeight), m_detectionLayer).IsEmpty();
}

void ConeSlasher::OnWeaponAnimHit() {
    Audio::Play(m_shootSound);
    Cone cut = Swing();
    const FoundColliders<kMaxVictims> found(cut.Bounds(kHalfHeight), m_detectionLayer);
    float nearest = std::numeric_limits<float>::max();
    for (const Collider* collider : found) nearest = std::min(nearest, Distance(cut.apex, collider->Position()));
    // With the nearest at 1.5 and an offset of 1, the cut reaches 2.5. If nothing was found, the
    // loop below has nothing to visit.
    cut.range = nearest + m_katanaRangeOffset;

    const BulletInfo blow = MakeBulletInfo(m_currentBaseDamage);
    for (const Collider* collider : found) {
        ZombieInfo* zombie = ZombieOf(collider);
        if (!zombie || !cut.Contains(zombie->Position())) continue;
        zombie->ShotLaunched(blow.Damage);
        LandShot(*zombie, blow, zombie->Position() - cut.apex, RagdollMaterial::DEFAULT, kZero);
    }
}

void ConeSlasher::ApplyLevelFormulas(int level) {
    m_angleRange = VeskLib::GameParameters().KatanaRadiusFormula.Evaluate({{"level", level}});
}

}  // namespace game
