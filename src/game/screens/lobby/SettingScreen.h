#pragma once

#include "framework/ui/views/UIBehaviour.h"
#include "framework/ui/widgets/MobileToggle.h"

namespace game {

/// The switches for music, sound and haptics. The last two act at once; the music follows when the screen is closed.
class SettingScreen : public VeskLib::UIBehaviour {
public:
    static constexpr int kExecutionOrder = -1;

    void ClickCloseBtn() { HideUI(); }
    void HideUI();

private:
    void Awake() override;
    void OnShow() override;

    engine::Ref<VeskLib::MobileToggle> m_soundToggle, m_musicToggle, m_hapticToggle;

    bool m_enterStatus = false;  // the music switch, as the screen found it

    DESCRIBE(SettingScreen, (VeskLib::UIBehaviour), m_soundToggle, m_musicToggle, m_hapticToggle, ClickCloseBtn, HideUI)
};

}  // namespace game
