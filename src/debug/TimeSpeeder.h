#pragma once

#include "engine/base/Time.h"
#include "engine/gui/Gui.h"
#include "engine/platform/Input.h"
#include "engine/scene/Component.h"

namespace debug {

/// Runs the game five times as fast while the left Shift key is held. The shipped scene has none.
class TimeSpeeder : public engine::Component {
    static constexpr float kSpeed = 5;

    void Update() override {
        using engine::Input, engine::Key;
        if (Input::WasPressed(Key::LeftShift) && !engine::gui::HasKeyboard()) {
            m_inSpeedMode = true;
            engine::Time::SetScale(kSpeed);
        } else if (Input::WasReleased(Key::LeftShift) && std::exchange(m_inSpeedMode, false)) {
            engine::Time::SetScale(1);
        }
    }

    bool m_inSpeedMode = false;
};

}  // namespace debug
