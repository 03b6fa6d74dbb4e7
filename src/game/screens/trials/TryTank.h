#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace VeskLib {
class UIView;
}

namespace game {

/// A tank parked in the base, to be had for a video. It stays away for a long while after each claim. Its first child
/// is what shows.
class TryTank : public engine::Component, public engine::TriggerListener {
public:
    void RefreshState(bool animate);
    /// The video has been watched.
    void Claim();

private:
    void Start() override;
    void Update() override { RefreshState(true); }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Ref<VeskLib::UIView> m_uiView;
    bool m_spawned = true;

    DESCRIBE(TryTank, (), m_uiView, Claim)
};

}  // namespace game
