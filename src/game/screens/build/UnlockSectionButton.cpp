/*
 * Grants a section as a reward and withdraws the offer when it no longer applies. The section is
 * looked up by its id each time, so a failed lookup must be handled.
 */
#include "game/screens/build/UnlockSectionButton.h"

#include "framework/parameters/GameParameterList.h"
#include "game/world/sections/Section.h"

namespace game {

void UnlockSectionButton::VisibleUpdate() {
    const engine::Ref<Section> section = Section::Find(m_sectionId);
    const float mostPaid = VeskLib::GameParameters().SectionRVUnlockMaxPercent;
    // With a cost of 200 and a share of 0.5, the view hides from 100 coins on.
    if (!section || section->Unlocked() ||
        static_cast<float>(section->CoinSpent()) >= static_cast<float>(section->Cost()) * mostPaid) {
        UIView()->Hide();
    }
}

void UnlockSectionButton::OnClaim() {
    const engine::Ref<Section> section = Section::Find(m_sectionId);
    if (!section) return;
    UIView()->Hide();
    if (!section->Unlocked()) section->UnlockSection();
}

}  // namespace game
