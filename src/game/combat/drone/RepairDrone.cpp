/*
 * Flies one repair errand per Setup. Setup starts a growing tween, and its completion sets
 * m_canMove, which lets Update fly the drone. Once close enough, Arrive clears that flag, shrinks
 * the visual and repairs the barricade. An idle one skips the travel and only bobs in place.
 */
#include "game/combat/drone/RepairDrone.h"

#include "engine/base/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "game/combat/drone/Flight.h"
#include "game/world/barricades/Barricade.h"

namespace game {

using namespace engine;

namespace {
constexpr float kAppearSeconds = 0.5f;
constexpr float kVanishSeconds = 0.3f;
constexpr float kSqrArrivalDistance = 0.5f;
}  // namespace

void RepairDrone::Awake() {
    // Kept because Arrive shrinks the visual to 0, and the next Setup must restore the full size.
    m_visualBaseScale = m_visual->LocalScale();
}

void RepairDrone::Setup(Barricade& barricade) {
    m_targetBarricade = &barricade;
    m_currentTarget = barricade.Position();
    m_velocity = kZero;
    m_canMove = false;
    m_appearFX->Play();
    // A shrink still running from the last errand would work against the growth.
    KillTweens(m_visual);
    Tweens::Scale(*m_visual, m_visualBaseScale, kAppearSeconds)
        .From(kZero)
        .Ease(EasingType::BACK_OUT)
        .OnComplete([this] { m_canMove = true; });
}

void RepairDrone::Update() {
    Vec3 position = Position();
    if (!m_isIdle) {
        if (!m_canMove) return;
        const Vec3 way = Flat(m_currentTarget - position);
        // The limit is squared: 0.5 means about 0.71 units, measured without height.
        if (SqrLength(way) < kSqrArrivalDistance) return Arrive();
        position = Flight::Glide(position, position + way, m_velocity, m_speed);
        Flight::Turn(Owner(), way, m_rotationSpeed);
    }
    position.y = m_preferredHeight + Flight::Bob(Time::Now());
    Owner().SetPosition(position);
}

void RepairDrone::Arrive() {
    m_canMove = false;
    Tweens::Scale(*m_visual, 0, kVanishSeconds).Ease(EasingType::CUBIC_IN);
    m_repairFX->Play();
    // The barricade may have been switched off or mended during the flight.
    if (m_targetBarricade && m_targetBarricade->Owner().IsActive() && m_targetBarricade->CanBeRepaired()) {
        m_targetBarricade->Repair();
    }
}

}  // namespace game
