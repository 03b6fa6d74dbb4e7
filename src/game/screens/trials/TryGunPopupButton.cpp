/*
 * Runs the timed offer of a weapon trial, from the level start that opens it to the claim or
 * timeout that closes it. OnLevelStart decides whether to show the view, OnShow picks the weapon
 * and starts the timer, VisibleUpdate counts it down, and ClaimReward sets the length of the trial
 * and asks for the weapon. No flag marks a trial: the player is on one whenever the equipped
 * weapon is locked, and that test turns the offer from a try into a keep.
 */
#include "game/screens/trials/TryGunPopupButton.h"

#include "engine/assets/Content.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Texture.h"
#include "framework/services/analytics/AnalyticManager.h"
#include "game/Shortcuts.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/weapons/WeaponManager.h"
#include "publishing/ads/AD.h"
#include "publishing/edition/GameCtrl.h"

namespace game {

using namespace engine;
using namespace Shortcuts;
using VeskLib::EGameState;

namespace {

constexpr const char* kPlacement = "dj_mfzs";

bool IsLocked(WeaponType type) {
    return !SaveData().AllWeaponData[type].Unlocked;
}

float OfferSeconds() {
    const auto& parameters = GameParameters();
    return TryGunPopupButton::IsTryingWeapon() ? parameters.TryWeaponKeepButtonDuration.Value()
                                               : parameters.TryWeaponButtonDuration.Value();
}

}  // namespace

bool TryGunPopupButton::IsTryingWeapon() {
    return IsLocked(SaveData().CurrentWeapon);
}

std::optional<WeaponType> TryGunPopupButton::GetNonUnlockedPremiumWeapon() {
    std::vector<WeaponType> locked;
    for (const Ref<WeaponBase>& weapon : Get<WeaponManager>()->Weapons) {
        if (weapon->IsPremium() && IsLocked(weapon->GetWeaponType())) locked.push_back(weapon->GetWeaponType());
    }
    if (locked.empty()) return std::nullopt;

    const std::vector<std::string>& order = GameParameters().TryWeaponOrderWeaponName;
    // The show count doubles as the place in the list: with a count of 2 the search starts at
    // order[2] and passes over names that do not parse or are unlocked. Past the end, chance
    // decides.
    for (auto i = std::size_t(SaveData().TryWeaponShowCount); i < order.size(); ++i) {
        const std::optional<WeaponType> listed = ParseEnum<WeaponType>(order[i]);
        if (listed && IsLocked(*listed)) return listed;
    }
    return locked[std::size_t(Random().Range(0, int(locked.size())))];
}

void TryGunPopupButton::Awake() {
    InitSingleton(this);
    m_gameUntilAsk = GameParameters().TryWeaponAskFirstCooldown;
    GameStateManager()->RegisterOnEnterState(EGameState::INGAME, {this, &TryGunPopupButton::OnLevelStart});
}

void TryGunPopupButton::OnLevelStart(EGameState, EGameState oldState) {
    const auto& parameters = GameParameters();
    if (oldState != EGameState::LOBBY || !parameters.EnableTryWeapon) return;
    if (LevelManager().CurrentLevelIndex() + 1 < parameters.TryWeaponLevelRequired) return;
    // The returns up to here leave both counters alone, so a start without a ready video uses up
    // nothing.
    if (!Relay::AD::IsVideoReady(kPlacement)) return;

    if (IsTryingWeapon()) {
        // With 2 games remaining, the next start leaves 1 and the one after reaches 0 and offers
        // to keep the weapon.
        if (--RemainingGames <= 0) UIView()->Show();
        return;
    }
    // The counter falls after the test, so a first cooldown of 2 lets two starts pass and offers
    // on the third.
    if (m_gameUntilAsk <= 0 && !Get<PlayerController>()->IsTankEquipped() && GetNonUnlockedPremiumWeapon())
        UIView()->Show();
    --m_gameUntilAsk;
}

void TryGunPopupButton::OnShow() {
    PlaceButton();
    m_gameUntilAsk = GameParameters().TryWeaponAskCooldown;
    const bool isKeepOffer = IsTryingWeapon();
    // OnLevelStart only asked whether there is a weapon to offer; the one shown is picked here.
    const std::optional<WeaponType> offered = isKeepOffer ? SaveData().CurrentWeapon : GetNonUnlockedPremiumWeapon();
    if (!offered) return;

    m_weaponType = *offered;
    if (!isKeepOffer) ++SaveData().TryWeaponShowCount;
    m_timerEndTime = Time::Now() + OfferSeconds();
    m_tryText->SetActive(!isKeepOffer);
    m_keepText->SetActive(isKeepOffer);
    m_weaponPortrait->texture = Content::Load<Texture>(m_portraitsFile + ":" + EnumName(m_weaponType));
}

void TryGunPopupButton::PlaceButton() {
    RectTransform& place = GameParameters().TryWeaponDisplayOnTop ? *m_anchorTop : *m_anchorBottom;
    m_buttonTransform->SetAnchors(place.AnchorMin(), place.AnchorMax());
    m_buttonTransform->SetAnchoredPosition(place.AnchoredPosition());
}

void TryGunPopupButton::VisibleUpdate() {
    // Without this, a timer that has run out would call Hide again at each update while the view
    // closes.
    if (UIView()->IsHiding()) return;
    m_timerImage->fillAmount = Clamp01((m_timerEndTime - Time::Now()) / OfferSeconds());
    if (Time::Now() <= m_timerEndTime) return;
    UIView()->Hide();
    if (IsTryingWeapon()) Get<PlayerController>()->RequestSwitch(SaveData().LastEquippedUnlockedWeapon);
}

void TryGunPopupButton::ClaimReward() {
    const auto& parameters = GameParameters();
    Relay::GameCtrl::Flags().tyr_wepon = true;
    // Must come before RequestSwitch: once the locked weapon is equipped, a first trial would be
    // given the length of a kept one.
    RemainingGames =
        IsTryingWeapon() ? parameters.TryWeaponKeepGameDuration.Value() : parameters.TryWeaponGameDuration.Value();
    if (SaveData().CurrentWeapon != m_weaponType) Get<PlayerController>()->RequestSwitch(m_weaponType);
    Get<VeskLib::AnalyticManager>()->TrackDesignEvent("TryWeapon:" + EnumName(m_weaponType));
    UIView()->Hide();
}

}  // namespace game
