#pragma once

#include <string>
#include <vector>

#include "framework/ui/views/UIBehaviour.h"

namespace VeskLib {
class TranslateText;
}

namespace game {

class BuyBuildSectionButton;
class Section;

/// The panel that floats over a guard post's marker and sells it. A singleton in the game scene.
class SectionBuildView : public VeskLib::UIBehaviour {
public:
    /// Above that point of the world.
    void Open(engine::Vec3 position, Section* section, const std::string& sectionNameKey);
    void Hide();
    void RefreshAllButtonsUI();

protected:
    void Awake() override;
    virtual void Register();

    engine::Ref<Section> m_sectionToUnlock;

private:
    engine::Ref<VeskLib::TranslateText> m_nameText;
    std::vector<engine::Ref<BuyBuildSectionButton>> m_buyBuildSectionButtons;

    DESCRIBE(SectionBuildView, (VeskLib::UIBehaviour), m_nameText, m_buyBuildSectionButtons)
};

}  // namespace game
