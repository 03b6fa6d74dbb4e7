/*
 * Turns the player's stay in the circle's volume into a growing weight for SectionUnlocker. Each
 * visit starts at zero, and leaving ends it on both sides.
 */
#include "game/world/sections/SectionUnlockerTrigger.h"

#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "game/Shortcuts.h"
#include "game/screens/offers/BubbleRV.h"
#include "game/world/Visitors.h"
#include "game/world/sections/SectionUnlocker.h"

namespace game {
using namespace engine;

namespace {
// With a speed factor of 1, two seconds in the circle give a weight of 30.
constexpr float kTimeWeight = 15;
}

void SectionUnlockerTrigger::Awake() {
    m_sectionUnlocker = Owner().GetComponentInParent<SectionUnlocker>();
}

void SectionUnlockerTrigger::OnTriggerEnter(Collider& other) {
    if (!IsCustomer(other)) return;
    m_timeInTrigger = 0;
    BubbleRV::Offer(BubbleRV::RewardType::SOFT_CURRENCY);
}

void SectionUnlockerTrigger::OnTriggerStay(Collider& other) {
    // Paused or hidden time neither draws coins nor adds weight.
    if (!IsCustomer(other) || Time::Scale() <= 0 || m_sectionUnlocker->IsHidden()) return;
    m_sectionUnlocker->OnCharacterInTrigger(m_timeInTrigger);
    m_timeInTrigger += Time::Delta() * kTimeWeight * Shortcuts::GameParameters().UnlockSpeedFactor;
}

void SectionUnlockerTrigger::OnTriggerExit(Collider& other) {
    if (!IsPlayer(other)) return;
    m_sectionUnlocker->OnCharacterOutOfTrigger();
    m_timeInTrigger = 0;
}

}  // namespace game
