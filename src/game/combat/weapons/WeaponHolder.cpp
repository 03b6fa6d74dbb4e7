/*
 * Runs one weapon stand. Start places the display model, fills the panel and sets up the buttons
 * according to whether the weapon is unlocked. From then on, switch events decide whether the
 * model is shown, the unlock event swaps the unlock button for the equip button, and trigger
 * events open and close the panel. m_canSwitch ties these together: it is true while the player
 * holds another weapon, and both the model and the panel depend on it.
 */
#include "game/combat/weapons/WeaponHolder.h"

#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/Shortcuts.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/screens/inventory/EquipWeaponButton.h"
#include "game/screens/inventory/WeaponSlotUnlockButton.h"
#include "game/screens/inventory/WeaponStatPanel.h"
#include "game/screens/offers/BubbleRV.h"
#include "game/screens/trials/TryWeaponHolderButton.h"
#include "game/world/tutorial/FTUEManager.h"
#include "publishing/ads/AD.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

namespace {

constexpr int kPlayerLayer = 7;
constexpr float kPopSeconds = 0.3f;
constexpr const char* kTrialPlacement = "zvaz_rdhz";

}  // namespace

void WeaponHolder::Start() {
    const Ref<WeaponManager> weapons = Get<WeaponManager>();
    m_weaponTransform = &Instantiate(weapons->GetWeaponPlaceholderTemplate(m_weaponType), &Owner());
    m_weaponTransform->SetLocalPosition(m_spawnPos);
    m_weaponTransform->SetLocalRotation(kNoRotation);
    // Read before a tween touches the scale, because later pops grow to this size and shrink from
    // it.
    m_baseScale = m_weaponTransform->LocalScale();
    m_canSwitch = SaveData().CurrentWeapon != m_weaponType;
    m_weaponTransform->SetActive(m_canSwitch);
    Get<PlayerController>()->OnSwitchWeapon.Add(this, &WeaponHolder::OnSwitchWeapon);

    m_weaponStatPanel->UpdateStats(m_weaponType);
    // Harmless on later visits: an already discovered weapon raises no event.
    weapons->DiscoverWeapon(m_weaponType);
    SetupButtons();
    const auto hidePanel = [this](VeskLib::EGameState, VeskLib::EGameState) { m_weaponStatPanel->Hide(); };
    GameStateManager()->RegisterOnEnterState(VeskLib::EGameState::GAMEOVER, {this, hidePanel});
}

void WeaponHolder::SetupButtons() {
    m_equipWeaponButton->Setup(m_weaponType);
    m_tryWeaponHolderButton->Setup(m_weaponType);
    const bool mayTry =
        m_canTryWeapon && Relay::AD::IsVideoReady(kTrialPlacement) && GameParameters().EnableTryWeaponOnWeaponSpot;
    const bool unlocked = SaveData().AllWeaponData.at(m_weaponType).Unlocked;
    ShowTryButton(mayTry && !unlocked);
    // An unlocked weapon needs neither the unlock button nor the listener. OnWeaponUnlocked uses
    // that button, so it must stay unsubscribed on this path.
    if (unlocked) return Destroy(&m_weaponSlotUnlockButton->Owner());

    m_weaponSlotUnlockButton->Setup(m_weaponType);
    Get<WeaponManager>()->OnWeaponUnlocked.Add(this, &WeaponHolder::OnWeaponUnlocked);
    m_equipWeaponButton->Owner().SetActive(false);
}

void WeaponHolder::ShowTryButton(bool shown) {
    m_tryWeaponHolderButton->Owner().SetActive(shown);
    m_tryWeaponMargin->SetActive(shown);
}

void WeaponHolder::Update() {
    if (!m_weaponTransform) return;
    // Scaled by frame time: at 180 degrees a second, a frame of 1/60 second turns the model by 3
    // degrees.
    const Quat turn = AngleAxis(m_rotationSpeed * Time::Delta(), kUp);
    // Normalizing keeps rounding errors from building up over many frames of multiplication.
    m_weaponTransform->SetLocalRotation(glm::normalize(m_weaponTransform->LocalRotation() * turn));
}

void WeaponHolder::OnWeaponUnlocked(WeaponType type) {
    if (type != m_weaponType) return;
    Get<WeaponManager>()->OnWeaponUnlocked.Remove(this, &WeaponHolder::OnWeaponUnlocked);
    m_weaponSlotUnlockButton->Owner().SetActive(false);
    Object& equip = m_equipWeaponButton->Owner();
    equip.SetActive(true);
    Tweens::Scale(equip, 1, kPopSeconds).From(kZero).Ease(EasingType::BACK_OUT).Delay(kPopSeconds);
    ShowTryButton(false);
}

void WeaponHolder::OnSwitchWeapon(WeaponType, WeaponType to) {
    // By what the player holds now, since not every switch is announced: the old type may not be the last one heard.
    const bool shown = to != m_weaponType;
    // Stores the new state and leaves if it is unchanged. A switch between two other weapons gives
    // true both times, so the model does not pop again.
    if (std::exchange(m_canSwitch, shown) == shown) return;
    Object& model = *m_weaponTransform;
    // Stops a shrink still in progress, whose completion would otherwise deactivate a model that
    // has just been brought back.
    KillTweens(&model);
    if (shown) {
        model.SetActive(true);
        Tweens::Scale(model, m_baseScale, kPopSeconds).From(kZero).Ease(EasingType::BACK_OUT).RealTime();
        return;
    }
    m_weaponStatPanel->Hide();
    Tweens::Scale(model, 0, kPopSeconds).From(m_baseScale).Ease(EasingType::BACK_IN).RealTime().OnComplete([&model] {
        model.SetActive(false);
    });
}

void WeaponHolder::OnTriggerEnter(Collider& other) {
    // The weapon in the player's hand has no model on the stand and opens no panel.
    if (other.Owner().Layer() != kPlayerLayer || !m_canSwitch) return;
    m_weaponStatPanel->UpdateStats(m_weaponType);  // it may have been upgraded since
    m_weaponStatPanel->Show();
    if (const auto tutorial = Get<FTUEManager>()) tutorial->OnWeaponHolderOpened();
    BubbleRV::Offer(BubbleRV::RewardType::HARD_CURRENCY);
}

void WeaponHolder::OnTriggerExit(Collider& other) {
    // Does not test m_canSwitch, as the player may have equipped this weapon while standing here.
    if (other.Owner().Layer() == kPlayerLayer) m_weaponStatPanel->Hide();
}

}  // namespace game
