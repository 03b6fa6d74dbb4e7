#pragma once

#include "engine/canvas/Button.h"
#include "framework/ui/views/UIBehaviour.h"

namespace Relay {

/// The extra coins that follow a video with the play-again flag. It pays once each time it is shown.
class AgainRewardPanel : public VeskLib::UIBehaviour {
public:
    static constexpr float kCoins = 50;

private:
    void Start() override { sureBtn->onClick.Add(this, &AgainRewardPanel::OnSureBtnClick); }
    void OnSureBtnClick();

    engine::Ref<engine::Button> sureBtn;

    DESCRIBE(AgainRewardPanel, (UIBehaviour), sureBtn)
};

}  // namespace Relay
