/*
 * Gives the energy and life popups their shared text, countdown and way into the next level.
 * Awake() keeps the description's key and labels the button; while the popup is visible, the
 * description is rebuilt about once a second. AddEnergy() and AddLife() grant the refill first and
 * then hand over to CloseAndPlay().
 */
#include "game/screens/energy/RefillPopups.h"

#include "engine/base/Time.h"
#include "engine/canvas/Text.h"
#include "framework/ui/localisation/TranslateText.h"
#include "game/Shortcuts.h"
#include "game/meta/energy/EnergyManager.h"
#include "game/meta/energy/LifeManager.h"
#include "game/screens/start/StartButton.h"
#include "game/world/worlds/WorldManager.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

namespace {

constexpr float kRefreshInterval = 1;  // real seconds
// Entries of the inline sprites.
constexpr int kBoltSprite = 0;
constexpr int kHeartSprite = 2;

}  // namespace

void RefillPopup::Awake() {
    // Until now the text holds its key. It has to be saved before RefreshDescription() puts the
    // worded description in its place.
    m_descriptionKey = m_descriptionText->Text();
    const int sprite = m_kind == RefillKind::LIFE ? kHeartSprite : kBoltSprite;
    m_buttonText->SetText(fmt::format("+{} <sprite={}>", RewardAmount(), sprite));
}

int RefillPopup::RewardAmount() const {
    return m_kind == RefillKind::LIFE ? GameParameters().LifeEarnedWithRV : GameParameters().EnergyEarnedWithRV;
}

void RefillPopup::VisibleUpdate() {
    if (Time::RealNow() - m_lastRefreshTime > kRefreshInterval) RefreshDescription();
}

void RefillPopup::RefreshDescription() {
    const RefillCounter& counter = RefillCounter::Of(m_kind);
    // The wait counts only for an empty counter: with a unit left it reads 00 and 00, while an
    // empty one with 95 seconds to go reads 01 and 35. A negative cooldown counts as zero.
    const auto left = TimeSpan::FromSeconds(counter.Amount() > 0 ? 0 : std::max(counter.Cooldown(), 0.0f));
    m_descriptionText->SetTextFast(m_descriptionKey, RewardAmount(), fmt::format("{:02}", left.Minutes()),
                                   fmt::format("{:02}", left.Seconds()));
    m_lastRefreshTime = Time::RealNow();
}

// The popup closes even when no level starts.
void RefillPopup::CloseAndPlay() {
    // The coming level may belong to a world that the player has yet to fly to.
    if (!Get<WorldManager>()->WorldToJoin()) Get<StartButton>()->StartLevel();
    UIView()->Hide();
}

void EnergyPopup::AddEnergy() {
    Get<EnergyManager>()->AddEnergy(RewardAmount());
    // Without a free start, one unit is spent here. It is taken after the grant, so an empty
    // counter can pay: a reward of 5 leaves 4.
    if (!GameParameters().FreeStartAfterEnergyRV) Get<EnergyManager>()->ConsumeEnergy(1);
    CloseAndPlay();
}

void LifePopup::AddLife() {
    Get<LifeManager>()->AddLife(RewardAmount());
    CloseAndPlay();
}

}  // namespace game
