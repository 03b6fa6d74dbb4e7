/*
 * Extends the section button with a trap that can be swapped later. A click on a section not yet
 * owned pays, unlocks and builds; on an owned one it removes the standing traps and builds this
 * kind without payment. The saved trap data, keyed by the section's id, records which trap stands
 * there, and the buttons read it to show their state. After either path the build view refreshes
 * all its buttons.
 */
#include "game/world/hud/BuyTrapSectionButton.h"

#include "engine/canvas/Image.h"
#include "framework/ui/localisation/TranslateText.h"
#include "game/Shortcuts.h"
#include "game/screens/build/TrapSectionBuildView.h"
#include "game/world/sections/Section.h"
#include "game/world/traps/Trap.h"
#include "game/world/worlds/WorldManager.h"
#include "publishing/edition/GameCtrl.h"
#include "publishing/statistics/MyGameTj.h"

namespace game {

using namespace Shortcuts;
using VeskLib::ButtonFeedbackType;

void BuyTrapSectionButton::Awake() {
    // The base reads the price colour and listens for coin changes; without this call neither
    // would happen.
    BuyBuildSectionButton::Awake();
    m_bgImage = Owner().GetComponent<engine::Image>();
    m_baseButtonColor = m_bgImage->color;
}

bool BuyTrapSectionButton::IsTrapAvailableByWorld() const {
    const int world = Get<WorldManager>()->GetCurrentWorldIndex();
    switch (m_trapType) {
        // The first world counts as available: with a first world of 2, index 1 gives false and
        // index 2 gives true.
        case TrapType::SPIKES: return world >= GameParameters().SpikeTrapFirstWorld;
        case TrapType::FIRE: return world >= GameParameters().FireTrapFirstWorld;
    }
    throw std::out_of_range("m_trapType");
}

void BuyTrapSectionButton::RefreshUI() {
    BuyBuildSectionButton::RefreshUI();
    // The button can switch its own object off here, and a later direct call can switch it on
    // again once the world allows the trap.
    Owner().SetActive(IsTrapAvailableByWorld());
    m_costPanel->SetActive(!IsSectionOwned());
    m_nameText->SetTextFast(IsSectionOwned() ? m_switchNameKey : m_baseNameKey);
    m_bgImage->color = IsTrapBuilt() ? m_disabledButtonColor : m_baseButtonColor;
}

ButtonFeedbackType BuyTrapSectionButton::GetFeedback() {
    // Until the section is owned the price decides. Afterwards the one refusal is for the trap
    // that already stands there.
    if (!IsSectionOwned()) return BuyBuildSectionButton::GetFeedback();
    return IsTrapBuilt() ? ButtonFeedbackType::FAILURE : ButtonFeedbackType::SUCCESS;
}

void BuyTrapSectionButton::OnClick() {
    if (GetFeedback() != ButtonFeedbackType::SUCCESS) return Relay::GameCtrl::ShowTip("金币不足");
    if (IsSectionOwned()) {
        // The old traps must go before the new one is made. The new trap is placed under the same
        // object, so the other order would find it here and despawn it too.
        for (const engine::Ref<Trap>& trap : m_sectionToUnlock->Owner().GetComponentsInChildren<Trap>())
            trap->Despawn();
        BuildTrap();
    } else {
        PayAndUnlock();
        BuildTrap();
        Relay::MyGameTj::self_world(std::to_string(Get<WorldManager>()->GetCurrentWorldIndex()),
                                    {"trap", m_sectionToUnlock->UniqueId()});
    }
    // The other buttons depend on the same saved entry, so the one for the replaced trap has to
    // change as well.
    Get<TrapSectionBuildView>()->RefreshAllButtonsUI();
}

bool BuyTrapSectionButton::IsSectionOwned() const {
    return m_sectionToUnlock && m_sectionToUnlock->Unlocked();
}

bool BuyTrapSectionButton::IsTrapBuilt() const {
    if (!IsSectionOwned()) return false;
    // Looks up with find, because indexing would add an entry for a section that has no trap yet.
    const auto built = SaveData().TrapSectionData.find(m_sectionToUnlock->UniqueId());
    return built != SaveData().TrapSectionData.end() && built->second.TrapType == m_trapType;
}

void BuyTrapSectionButton::BuildTrap() {
    // Indexing creates the entry on the first purchase and overwrites the kind on a swap.
    SaveData().TrapSectionData[m_sectionToUnlock->UniqueId()].TrapType = m_trapType;
    engine::Instantiate(Get<TrapSectionBuildView>()->GetTrapTemplate(m_trapType), &m_sectionToUnlock->Owner());
}

}  // namespace game
