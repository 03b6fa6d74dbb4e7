/*
 * Shows a buying panel over a point of the world for one section at a time. Open hands the section
 * to each buy button, and a later Open replaces it. Entering GAMEOVER hides the panel.
 */
#include "game/screens/build/SectionBuildView.h"

#include "framework/ui/localisation/TranslateText.h"
#include "game/Shortcuts.h"
#include "game/world/hud/BuyBuildSectionButton.h"
#include "game/world/sections/Section.h"

namespace game {

using VeskLib::EGameState;

void SectionBuildView::Awake() {
    Register();
    Shortcuts::GameStateManager()->RegisterOnEnterState(EGameState::GAMEOVER,
                                                        {this, [this](EGameState, EGameState) { Hide(); }});
}

// Awake calls this virtual step so that a subclass can register itself under its own type.
void SectionBuildView::Register() {
    Shortcuts::InitSingleton(this);
}

void SectionBuildView::Open(engine::Vec3 position, Section* section, const std::string& sectionNameKey) {
    constexpr float kHeight = 2.5f;
    UIView()->Show();
    Owner().SetPosition(position + engine::kUp * kHeight);
    m_sectionToUnlock = section;
    m_nameText->SetTextFast(sectionNameKey);
    for (const auto& button : m_buyBuildSectionButtons) button->Setup(section);
}

void SectionBuildView::Hide() {
    UIView()->Hide();
}

void SectionBuildView::RefreshAllButtonsUI() {
    for (const auto& button : m_buyBuildSectionButtons) button->RefreshUI();
}

}  // namespace game
