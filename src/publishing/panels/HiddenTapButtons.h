#pragma once

#include "engine/canvas/Button.h"

namespace Relay {

/// Base of the buttons that stay silent until a burst of taps is complete, and then click and open a debug dialog.
class HiddenTapButton : public engine::Button {
public:
    void OnPointerClick(const engine::PointerEvent& pointer) override;

protected:
    explicit HiddenTapButton(int requiredTaps) : RequiredTapCount(requiredTaps) {}
    virtual void OpenDialog() = 0;

    int RequiredTapCount;
    float ResetTime = 1;  // real seconds between two taps, after which the count starts again

private:
    float m_lastTap = 0;
    int m_tapCount = 0;
};

class MultiTap5Button : public HiddenTapButton {
public:
    MultiTap5Button() : HiddenTapButton(8) {}

private:
    void OpenDialog() override;

    DESCRIBE(MultiTap5Button, (Button), RequiredTapCount, ResetTime)
};

/// Opens the marketing debug dialog.
class yingxiaobao : public HiddenTapButton {
public:
    yingxiaobao() : HiddenTapButton(10) {}

private:
    void OpenDialog() override;

    DESCRIBE(yingxiaobao, (Button))
};

}  // namespace Relay
