/*
 * Flies a projectile along two joined curves to a point just above the ground below its target,
 * then returns it to its pool and sets off its blast. The target point is fixed at launch, so a
 * zombie that walks away is not followed.
 */
#include "game/combat/projectiles/BellExplosiveBullet.h"

#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"

namespace game {

using namespace engine;

namespace {

constexpr float kLandingHeight = 0.001f;
constexpr float kLowestApex = 3;
constexpr float kHighestApex = 4;
constexpr float kLookAhead = 0.01f;

/// Leaves along `forward`, is level at its apex, and drops straight down onto its end.
std::vector<BezierSegment> BellPath(Vec3 start, Vec3 forward, Vec3 end) {
    const Vec3 apex = Flat(start + end) / 2.0f + kUp * Random().Range(kLowestApex, kHighestApex);
    const Vec3 heading = Normalized(Flat(end - start));
    // The handles beside the apex lie one unit before and after it on one line, so the curves join
    // without a kink.
    return {{apex, start + forward, apex - heading}, {end, apex + heading, end + kUp}};
}

}  // namespace

void BellExplosiveBullet::Launch(const BulletInfo& info, Vec3 target, float seconds, float explosionRadius) {
    m_bulletInfo = info;
    const Vec3 landing{target.x, kLandingHeight, target.z};
    Tweens::FollowPath(Owner(), BellPath(Position(), Owner().Forward(), landing), seconds, kLookAhead)
        .Ease(m_easeType)
        .OnComplete([this, explosionRadius] {
            ReturnBullet();
            m_blast.Detonate(Position(), explosionRadius, m_bulletInfo);
        });
}

}  // namespace game
