/*
 * Switches the object's canvas on and off with its view, each way only if its flag is set.
 */
#include "framework/ui/views/UINestedCanvas.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Raycaster.h"

namespace VeskLib {

void UINestedCanvas::OnShow() {
    if (m_enableCanvasOnShow) Switch(true);
}

// Waits for the end of hiding, so the canvas stays on until then.
void UINestedCanvas::OnHidden() {
    if (m_disableCanvasOnHide) Switch(false);
}

void UINestedCanvas::Switch(bool on) {
    Owner().GetComponent<engine::Canvas>()->SetEnabled(on);
    // The raycaster is optional, but the canvas must exist.
    if (const auto raycaster = Owner().GetComponent<engine::Raycaster>()) raycaster->SetEnabled(on);
}

}  // namespace VeskLib
