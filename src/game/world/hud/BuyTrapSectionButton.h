#pragma once

#include <string>

#include "game/world/hud/BuyBuildSectionButton.h"
#include "game/world/traps/TrapType.h"

namespace engine {
class Image;
}
namespace VeskLib {
class TranslateText;
}

namespace game {

/// Buys a trap section with one kind of trap, or changes an owned one over to that kind for nothing.
/// Its background is the `Image` on its own object.
class BuyTrapSectionButton : public BuyBuildSectionButton {
public:
    bool IsTrapAvailableByWorld() const;
    void RefreshUI() override;
    void OnClick() override;
    VeskLib::ButtonFeedbackType GetFeedback() override;

private:
    void Awake() override;
    bool IsSectionOwned() const;
    bool IsTrapBuilt() const;
    void BuildTrap();

    engine::Color m_disabledButtonColor;  // while this trap is the one built
    TrapType m_trapType = TrapType::SPIKES;
    engine::Ref<engine::Object> m_costPanel;
    engine::Ref<VeskLib::TranslateText> m_nameText;
    std::string m_switchNameKey;  // the label once the section is owned
    std::string m_baseNameKey;
    engine::Color m_baseButtonColor;
    engine::Ref<engine::Image> m_bgImage;

    DESCRIBE(BuyTrapSectionButton, (BuyBuildSectionButton), m_disabledButtonColor, m_trapType, m_costPanel, m_nameText,
             m_switchNameKey, m_baseNameKey)
};

}  // namespace game
