#pragma once

#include "framework/ui/views/UIBehaviour.h"

namespace game {

class StartButton;

/// Offers the arena, always for free, or the same level played as a regular one.
class StartBonusLevelPopup : public VeskLib::UIBehaviour {
public:
    static constexpr const char* kViewName = "StartBonusLevelPopupScreen";

    void Setup(engine::Ref<StartButton> startButton) { m_startButton = startButton; }
    void StartBonusLevel();
    void StartRegularLevel();

private:
    void OnShow() override;

    std::vector<engine::Ref<engine::Object>> m_freeLevelObjects;
    std::vector<engine::Ref<engine::Object>> m_payingLevelObjects;
    engine::Ref<engine::Object> m_noThanks;
    engine::Ref<StartButton> m_startButton;

    DESCRIBE(StartBonusLevelPopup, (), m_freeLevelObjects, m_payingLevelObjects, m_noThanks, StartBonusLevel,
             StartRegularLevel)
};

}  // namespace game
