/*
 * Declares a section button whose look, click and feedback a subclass can replace, while the
 * payment itself stays shared.
 */
#pragma once

#include "engine/base/Color.h"
#include "framework/ui/buttons/IButtonFeedbackProvider.h"
#include "framework/ui/views/UIBehaviour.h"

namespace engine {
class Text;
}

namespace game {

class Section;

/// Buys a section of the base for coins, from a build panel.
class BuyBuildSectionButton : public VeskLib::UIBehaviour, public VeskLib::IButtonFeedbackProvider {
public:
    // Must be called before the button can sell; it may be called again to point the button at
    // another section.
    void Setup(Section* section);
    virtual void RefreshUI();
    virtual void OnClick();
    VeskLib::ButtonFeedbackType GetFeedback() override;

protected:
    void Awake() override;
    void PayAndUnlock();

    // Empty until Setup, which GetFeedback reports as a failure.
    engine::Ref<Section> m_sectionToUnlock;

private:
    bool CanPay() const;

    engine::Ref<engine::Text> m_costText;
    engine::Color m_notEnoughMoneyTextColor;
    // The text's own colour, taken in Awake and restored when the price can be paid.
    engine::Color m_basePriceTextColor;
    int m_cost = 0;

    DESCRIBE(BuyBuildSectionButton, (VeskLib::UIBehaviour), m_costText, m_notEnoughMoneyTextColor, OnClick)
};

}  // namespace game
