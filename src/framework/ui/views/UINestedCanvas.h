#pragma once

#include "framework/ui/views/UIBehaviour.h"

namespace VeskLib {

/// Switches an inner canvas, and its ray-caster if it has one, with the view around it.
class UINestedCanvas : public UIBehaviour {
    void Awake() override { Switch(false); }
    void OnShow() override;
    void OnHidden() override;
    void Switch(bool on);

    bool m_enableCanvasOnShow = true;
    bool m_disableCanvasOnHide = true;

    DESCRIBE(UINestedCanvas, (), m_enableCanvasOnShow, m_disableCanvasOnHide)
};

}  // namespace VeskLib
