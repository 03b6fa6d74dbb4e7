#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/combat/health/IHealthEntity.h"

namespace engine {
class Renderer;
}

namespace game {

/// A pooled bar that floats over one entity, from `AttachTo` to `ReturnToPool`.
class HealthBar : public engine::Component {
public:
    /// Seconds in which a bar slides to a new value.
    static constexpr float kSmoothTime = 0.15f;
    static constexpr int kSortingOrder = 10;

    static HealthBar& AttachTo(IHealthEntity& entity, const HealthBar& barTemplate);
    void ReturnToPool(const HealthBar& barTemplate);

    void Refresh();
    /// Swells and flashes.
    void OnDamageTaken();
    /// Shrinks away; `ResetScale` brings it back.
    void OnKilled();
    void ResetScale();
    float ShownHealth() const { return m_lastHealth; }

private:
    void Awake() override;
    void LateUpdate() override;
    void SetDamageFactor(float factor);

    bool m_displayTick = false;
    engine::Ref<engine::Renderer> m_meshRenderer;
    engine::Color m_hitColor = engine::kWhite;

    engine::Ref<IHealthEntity> m_healthEntity;
    engine::Tween m_damageTakenTween;
    engine::Tween m_killedTween;
    engine::Vec3 m_originalScale = engine::kOne;
    float m_lastHealth = 1;
    float m_healthVelocity = 0;
    int m_lastTickCount = -1;

    DESCRIBE(HealthBar, (), m_displayTick, m_meshRenderer, m_hitColor)
};

}  // namespace game
