#pragma once

#include "engine/particles/ParticleSystem.h"
#include "framework/ui/views/UIBehaviour.h"

namespace VeskLib {

/// Starts and stops the particle system on its object, and those below it, with the view.
class UIParticleSystem : public UIBehaviour {
    void Awake() override { Particles().Stop(engine::ParticleStop::StopEmittingAndClear); }
    void OnShow() override {
        if (m_playOnShow) Particles().Play();
    }
    void OnHidden() override {
        if (m_stopOnHidden) Particles().Stop(m_stopBehavior);
    }
    engine::ParticleSystem& Particles() const { return *Owner().GetComponent<engine::ParticleSystem>(); }

    bool m_playOnShow = true;
    bool m_stopOnHidden = true;
    engine::ParticleStop m_stopBehavior = engine::ParticleStop::StopEmittingAndClear;

    DESCRIBE(UIParticleSystem, (), m_playOnShow, m_stopOnHidden, m_stopBehavior)
};

}  // namespace VeskLib
