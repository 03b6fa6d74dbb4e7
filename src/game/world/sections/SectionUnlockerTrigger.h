#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace game {

class SectionUnlocker;

/// The volume of a build circle: it times the player's visit for the `SectionUnlocker` on or above its object.
class SectionUnlockerTrigger : public engine::Component, public engine::TriggerListener {
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Ref<SectionUnlocker> m_sectionUnlocker;
    float m_timeInTrigger = 0;

    DESCRIBE(SectionUnlockerTrigger, ())
};

}  // namespace game
