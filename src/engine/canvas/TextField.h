#pragma once

#include "engine/canvas/Pointer.h"
#include "engine/canvas/Text.h"

namespace engine {

/// One line that the player types into after clicking it, until Enter or a touch elsewhere.
class TextField : public Component, public IPointerClickListener {
public:
    bool IsFocused() const { return m_focused; }

    void OnPointerClick(const PointerEvent& /*pointer*/) override { m_focused = true; }
    void OnDisable() override { m_focused = false; }
    void Update() override;

    std::string text;
    Ref<Text> label;
    /// Active while the field is empty and not focused.
    Ref<Object> placeholder;
    /// In characters.
    int maxLength = 32;
    bool digitsOnly = false;

private:
    void Edit();

    bool m_focused = false;

    DESCRIBE(TextField, (), text, label, placeholder, maxLength, digitsOnly)
};

}  // namespace engine
