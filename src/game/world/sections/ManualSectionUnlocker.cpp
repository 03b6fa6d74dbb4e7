/*
 * Runs a floor marker that sells the section below it: it shows the price that is left, opens the
 * build panel when a customer steps on it, and clears the display on unlocking. Start finds the
 * section and subscribes to its events; without a section the triggers do nothing.
 */
#include "game/world/sections/ManualSectionUnlocker.h"

#include "engine/canvas/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "framework/services/analytics/AnalyticManager.h"
#include "game/Shortcuts.h"
#include "game/screens/build/TrapSectionBuildView.h"
#include "game/screens/offers/BubbleRV.h"
#include "game/world/Visitors.h"
#include "game/world/sections/FloorDisplay.h"
#include "game/world/sections/Section.h"
#include "game/world/traps/Trap.h"
#include "game/world/worlds/WorldManager.h"

namespace game {
using namespace engine;
using namespace Shortcuts;

void ManualSectionUnlocker::Start() {
    // Noted before ShrinkAway can bring it to 0, so that ShowPrice can restore it if the section
    // is locked again.
    m_canvasScale = m_canvas->LocalScale();
    FloorDisplay::LayFlat(*m_canvas);
    // A locked section has switched its own object off, so inactive ones must be searched too.
    m_section = Owner().GetComponentInChildren<Section>(Search::IncludeInactive);
    if (!m_section) return;

    m_section->OnUnlocked.Add(this, &ManualSectionUnlocker::OnUnlocked);
    m_section->OnLocked.Add(this, &ManualSectionUnlocker::ShowPrice);
    if (!m_section->Unlocked()) return ShowPrice();
    m_canvas->SetActive(false);
    if (m_manualSectionType == ManualSectionType::TRAP) PlaceSavedTrap();
}

Ref<SectionBuildView> ManualSectionUnlocker::BuildView() const {
    if (m_manualSectionType == ManualSectionType::TRAP) return Get<TrapSectionBuildView>();
    return Get<SectionBuildView>();
}

void ManualSectionUnlocker::PlaceSavedTrap() {
    const auto& traps = SaveData().TrapSectionData;
    const auto saved = traps.find(m_section->UniqueId());
    if (saved == traps.end()) return;
    Instantiate(Get<TrapSectionBuildView>()->GetTrapTemplate(saved->second.TrapType), &m_section->Owner());
}

void ManualSectionUnlocker::ShowPrice() {
    m_canvas->SetActive(true);
    m_canvas->SetLocalScale(m_canvasScale);
    // What is still to pay: a cost of 200 with 50 spent shows 150.
    m_text->SetText(std::to_string(m_section->Cost() - m_section->CoinSpent()));
}

// Lets a trap that is already bought open its panel again, but only in the lobby and from a
// certain world on.
bool ManualSectionUnlocker::CanSwitchTrap() const {
    return m_manualSectionType == ManualSectionType::TRAP &&
           GameStateManager()->State() == VeskLib::EGameState::LOBBY &&
           Get<WorldManager>()->GetCurrentWorldIndex() >= GameParameters().FireTrapFirstWorld;
}

void ManualSectionUnlocker::OnTriggerEnter(Collider& other) {
    if (!m_section || !IsCustomer(other) || (m_section->Unlocked() && !CanSwitchTrap())) return;
    BubbleRV::Offer(BubbleRV::RewardType::SOFT_CURRENCY);
    BuildView()->Open(Position(), m_section, m_sectionUiNameKey);
}

void ManualSectionUnlocker::OnTriggerExit(Collider& other) {
    if (m_section && IsPlayer(other)) BuildView()->Hide();
}

void ManualSectionUnlocker::OnUnlocked() {
    Get<VeskLib::AnalyticManager>()->TrackDesignEvent("Section:Unlock:" + m_section->UniqueId());
    // The display is switched off only once the tween has ended, or the shrinking would not be
    // seen.
    FloorDisplay::ShrinkAway(*m_canvas).OnComplete([display = m_canvas] { display->SetActive(false); });
    BuildView()->Hide();
    m_unlockFX->Play();
}

}  // namespace game
