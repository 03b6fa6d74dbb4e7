#pragma once

#include "engine/assets/EventList.h"
#include "engine/base/Color.h"
#include "engine/canvas/Pointer.h"
#include "engine/scene/Component.h"

namespace engine {

/// Makes its object, with everything inside it, clickable.
class Button : public Component, public IPointerDownListener, public IPointerClickListener {
public:
    /// `interactable`, enabled, and in no group that forbids it.
    bool AcceptsClicks() const override;
    /// The scale that it is drawn at as it gives under the finger. The object's own scale is left to animations.
    float DrawnScale() const;

    void OnDisable() override { SetPressed(false); }
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnPointerClick(const PointerEvent& pointer) override;

    /// Raised just before `onClick`, which follows even if a subscriber makes the button non-interactable.
    Event<> onPreClick;
    EventList onClick;
    bool interactable = true;
    float give = 0.94f;
    /// Multiplies the button's graphics while it is not `interactable`.
    Color disabledTint = kWhite;

private:
    void SetPressed(bool pressed);
    float Depression() const;

    bool m_pressed = false;
    float m_changedAt = 0;  // real seconds
    float m_depressionAtChange = 0;

    DESCRIBE(Button, (), onClick, interactable, give, disabledTint)
};

}  // namespace engine
