#pragma once

#include "engine/canvas/Button.h"
#include "framework/ui/views/UIBehaviour.h"

namespace Relay {

/// Asks whether to leave the game. It saves when it opens, and again before it quits.
class ExitGamePanel : public VeskLib::UIBehaviour {
    void Start() override;
    void OnShow() override;
    void OnHiding() override;
    void OnSureBtnClick();

    engine::Ref<engine::Button> sureBtn;
    engine::Ref<engine::Button> cancleBtn;

    DESCRIBE(ExitGamePanel, (UIBehaviour), sureBtn, cancleBtn)
};

}  // namespace Relay
