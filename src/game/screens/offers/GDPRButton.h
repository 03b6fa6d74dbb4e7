#pragma once

#include "framework/ui/views/UIBehaviour.h"

namespace engine {
class LayoutElement;
}

namespace game {

/// Leads to the publisher's privacy settings, in the regions whose law asks for them.
class GDPRButton : public VeskLib::UIBehaviour {
public:
    void OnClick();

private:
    void OnShow() override;

    engine::Ref<engine::Object> m_button;
    engine::Ref<engine::LayoutElement> m_layoutElement;

    DESCRIBE(GDPRButton, (VeskLib::UIBehaviour), m_button, m_layoutElement, OnClick)
};

}  // namespace game
