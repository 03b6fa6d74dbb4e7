/*
 * Shows a plank as its whole object or as a burst copy of the shatter container. A break marks it
 * shattered at once, but Reset clears the mark only when the regrowth tween ends, so a plank that
 * is still growing can be reset or broken again.
 */
#include "game/world/barricades/ShatterPlank.h"

#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"

namespace game {
using namespace engine;

namespace {

constexpr float kScaleSeconds = 0.3f;
constexpr float kPieceSeconds = 3;
constexpr float kPieceSecondsSpread = 0.2f;
constexpr float kBurstDepthSpread = 0.5f;
constexpr int kPieceSolverIterations = 6;

void ShrinkAwayLater(Object& piece) {
    // The wait is between 2.4 and 3.6 s, so the pieces of one plank don't all vanish together.
    Tweens::Scale(piece, 0, kScaleSeconds)
        .Delay(kPieceSeconds * Random().Range(1 - kPieceSecondsSpread, 1 + kPieceSecondsSpread))
        .Ease(EasingType::BACK_IN)
        .OnComplete([&piece] { Destroy(&piece); });
}

}  // namespace

void ShatterPlank::Break(Vec3 position) {
    HideWholePlank();
    // Clears what is left of an earlier burst before its only reference is overwritten.
    Destroy(m_flyingPieces);
    m_flyingPieces = &Instantiate(*m_shatterContainer, m_shatterContainer->Parent());
    m_flyingPieces->SetActive(true);

    // The offset is turned by the plank's rotation into world space. With m_useTransform on, the
    // position passed in is ignored.
    const Vec3 centre = (m_useTransform ? Position() : position) + Owner().Rotation() * m_explosionOffset;
    for (const Ref<RigidBody>& body : m_flyingPieces->GetComponentsInChildren<RigidBody>()) {
        // Drawn for each piece, so they don't all fly from the same centre.
        const Vec3 shift = Owner().Forward() * Random().Range(-kBurstDepthSpread, kBurstDepthSpread);
        body->SetSolverIterations(kPieceSolverIterations);
        body->AddExplosionForce(m_explosionForce, centre + shift, m_explosionRadius);
        ShrinkAwayLater(body->Owner());
    }
}

void ShatterPlank::SilentBreak() {
    HideWholePlank();
}

void ShatterPlank::HideWholePlank() {
    KillTweens(m_baseContainer);  // a regrowth that ended later would count it as whole
    m_baseContainer->SetActive(false);
    m_isShattered = true;
}

void ShatterPlank::Reset(float delay, float pitch) {
    Destroy(m_flyingPieces);
    // Drops a regrowth already waiting or running, so only the latest delay and pitch count. The
    // new tween is bound to this plank because its callbacks use it.
    KillTweens(m_baseContainer);
    m_baseContainer->SetActive(true);
    Tweens::Scale(*m_baseContainer, 1, kScaleSeconds)
        .From(kZero)
        .Ease(EasingType::BACK_OUT)
        .Delay(delay)
        .BindTo(this)
        .OnStart([this, pitch] { Audio::PlayAt(m_plankRepairSound, Position(), 1, pitch); })
        .OnComplete([this] { m_isShattered = false; });
}

}  // namespace game
