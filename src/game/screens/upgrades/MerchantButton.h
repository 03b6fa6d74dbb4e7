#pragma once

#include "framework/ui/buttons/IButtonFeedbackProvider.h"
#include "framework/ui/views/UIBehaviour.h"

namespace game {

/// A button on the sheet that a floor circle opens. It redraws itself whenever the coins change, has the lobby's
/// bottom controls make way for its view, and hides that view when the level is lost.
class MerchantButton : public VeskLib::UIBehaviour, public VeskLib::IButtonFeedbackProvider {
public:
    virtual void Refresh() = 0;

protected:
    void Start() override;
    void OnShow() override;
    void OnHidden() override;
};

}  // namespace game
