#pragma once

#include <memory>

#include "engine/base/Time.h"
#include "engine/canvas/Image.h"
#include "engine/render/Material.h"
#include "framework/ui/views/UIBehaviour.h"

namespace game {

/// Winds the clock of the scrolling material of the image on its object, also during a pause.
class TranslateUIUV : public VeskLib::UIBehaviour {
    void Awake() override {
        engine::Image& image = *Owner().GetComponent<engine::Image>();
        m_material = image.material->Clone();
        image.material = m_material.get();
    }
    void VisibleUpdate() override {
        static const engine::PropertyId kUnscaledTime = "_UnscaledTime";
        m_time += engine::Time::RealDelta();
        m_material->SetFloat(kUnscaledTime, m_time);
    }

    std::unique_ptr<engine::Material> m_material;
    float m_time = 0;

    DESCRIBE(TranslateUIUV, (VeskLib::UIBehaviour))
};

}  // namespace game
