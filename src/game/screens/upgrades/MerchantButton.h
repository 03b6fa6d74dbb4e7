#pragma once

#include "framework/ui/buttons/IButtonFeedbackProvider.h"
#include "framework/ui/views/UIBehaviour.h"

namespace game {

/// A button on the sheet that a floor circle opens. It redraws itself whenever the coins change, has the lobby's
/// bottom controls make way for its view while the view is open, and hides that view when the level is lost.
class MerchantButton : public VeskLib::UIBehaviour, public VeskLib::IButtonFeedbackProvider {
public:
    virtual void Refresh() = 0;

protected:
    /// A class that overrides this must call the base.
    void Awake() override;
    void Start() override;
    void OnShow() override;
};

}  // namespace game
