#pragma once

#include "framework/ui/views/UIBehaviour.h"
#include "framework/ui/widgets/ShineEffectHandler.h"

namespace VeskLib {

/// Makes graphics shine while it is enabled and its view is visible.
class UIShineEffect : public UIBehaviour {
    void OnEnable() override {
        UIBehaviour::OnEnable();
        m_shineHandler.Init();
    }
    void OnDisable() override {
        UIBehaviour::OnDisable();
        m_shineHandler.Reset();
    }
    void VisibleUpdate() override { m_shineHandler.Shine(); }

    ShineEffectHandler m_shineHandler;

    DESCRIBE(UIShineEffect, (), m_shineHandler)
};

}  // namespace VeskLib
