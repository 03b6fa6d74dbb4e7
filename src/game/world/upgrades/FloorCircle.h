#pragma once

#include "engine/base/Color.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace engine {
class Graphic;
}

namespace game {

/// A circle on the floor, beside a trigger volume, that lights up under the player. It shrinks away for a level, and
/// works again once it has grown back in the lobby.
class FloorCircle : public engine::Component, public engine::TriggerListener {
protected:
    /// A subclass that replaces this instead of extending it works in every game state.
    void Awake() override;
    void Start() override;

    virtual void OnGameStart();
    virtual void OnReset();
    virtual void OnPlayerEnter() = 0;
    virtual void OnPlayerExit() {}
    /// Whether it lights up.
    virtual bool CanUse() const { return true; }

    engine::Ref<engine::Graphic> m_circleImage;
    engine::Color m_circleColorEntered = engine::kWhite;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Color m_originalCircleColor = engine::kWhite;
    engine::Vec3 m_baseScale{1};
    bool m_isEnabled = true;

    DESCRIBE(FloorCircle, (), m_circleImage, m_circleColorEntered)
};

}  // namespace game
