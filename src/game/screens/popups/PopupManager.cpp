/*
 * Picks at most one popup when the player enters the lobby from a victory. OfferPopup takes the
 * one with the highest priority among those that are due and valid, records the appearance in the
 * save data, then queues its view, if it names one, and invokes OnCall. An entry's place in
 * m_popupSettings is also its PopupType, so a change of order changes which validity check it
 * gets; its saved record goes by UniqueId instead.
 */
#include "game/screens/popups/PopupManager.h"

#include <algorithm>
#include "framework/services/ads/AdManager.h"
#include "framework/services/rating/RatingManager.h"
#include "framework/ui/views/UIViewManager.h"
#include "game/Shortcuts.h"
#include "game/world/hud/InputBlocker.h"
#include "game/world/merchants/StarterPackMerchant.h"
#include "publishing/gifts/Gifts.h"
#include "publishing/gifts/MyGameDataManager.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

namespace {

using Settings = PopupManager::PopupSettings;

constexpr float kPauseSeconds = 0.75f;
constexpr int kPauseFrames = 3;

bool IsDue(const Settings& popup) {
    // A reference without a parameter sets no condition, here and in the two checks below.
    if (popup.Enabled.Parameter() && !popup.Enabled) return false;
    // A LevelRequired of 5 still refuses index 4 and first allows index 5.
    if (popup.LevelRequired.Parameter() && popup.LevelRequired >= LevelManager().CurrentLevelIndex() + 1) return false;
    const PopupSaveData& record = SaveData().PopupData[popup.UniqueId];
    const auto& cooldown = record.TodayAppearanceCount == 0 ? popup.FirstCooldown : popup.Cooldown;
    return !cooldown.Parameter() || (DateTime::Now() - record.LastAppearance).TotalMinutes() >= cooldown.GetValue();
}

/// Lowest first. Equals keep their order, except that three are sorted by exchanges, which can swap equals.
void SortByPriority(std::vector<const Settings*>& popups) {
    const auto priority = [](const Settings* popup) { return popup->Priority.GetValue(); };
    if (popups.size() != 3) return void(std::ranges::stable_sort(popups, {}, priority));
    // Take A, B and C with priorities 2, 2 and 1: only A and C are exchanged, which gives C, B, A.
    // A is then last and gets picked, where a stable sort would have left B last.
    for (const auto& [first, second] : {std::pair{0, 1}, {0, 2}, {1, 2}}) {
        if (priority(popups[first]) > priority(popups[second])) std::swap(popups[first], popups[second]);
    }
}

}  // namespace

void PopupManager::Awake() {
    using VeskLib::EGameState;
    InitSingleton(this);
    // Adds a blank record only for an id that has none, so saved counts and times stay as they
    // are.
    for (const Settings& popup : m_popupSettings) SaveData().PopupData.try_emplace(popup.UniqueId);
    const auto onEnter = [this](EGameState, EGameState from) {
        if (from == EGameState::VICTORY) OfferPopup();
    };
    GameStateManager()->RegisterOnEnterState(EGameState::LOBBY, {this, onEnter});
}

void PopupManager::OfferPopup() {
    const Settings* popup = GetBestSuitedPopup(m_popupSettings);
    if (!popup) return;
    PopupSaveData& record = SaveData().PopupData[popup->UniqueId];
    // Recorded before anything is shown, so the cooldown runs even if the player leaves the lobby
    // during the pause and the view never opens.
    ++record.TodayAppearanceCount;
    ++record.AppearanceCount;
    record.LastAppearance = DateTime::Now();
    if (!popup->ViewName.Name.empty()) ShowShortly(popup->ViewName);
    popup->OnCall();
}

// Takes the name by value, because the routine lives on after the call and a reference could
// dangle across its pauses.
Routine PopupManager::ShowAfterPause(std::string viewName) {
    co_yield Seconds(kPauseSeconds);
    for (int frame = 0; frame < kPauseFrames; ++frame) co_yield NextFrame();
    while (InputBlocker::IsSequenceRunning()) co_yield NextFrame();
    // The lobby may have been left during the waits, and the popup is then dropped.
    if (GameStateManager()->AboutToEnterState() == VeskLib::EGameState::LOBBY)
        Get<VeskLib::UIViewManager>()->ShowView(viewName);
}

const Settings* PopupManager::GetBestSuitedPopup(const std::vector<Settings>& popupSettings) {
    std::vector<const Settings*> candidates;
    for (std::size_t place = 0; place < popupSettings.size(); ++place) {
        const Settings& popup = popupSettings[place];
        if (IsDue(popup) && IsPopupValid(static_cast<PopupType>(place))) candidates.push_back(&popup);
    }
    SortByPriority(candidates);
    // The list runs from lowest to highest, so the last one wins. Among equals that is the later
    // entry, unless there are exactly three candidates.
    return candidates.empty() ? nullptr : candidates.back();
}

bool PopupManager::IsPopupValid(PopupType type) {
    auto& gifts = Relay::MyGameDataManager::inst();
    switch (type) {
        case PopupType::RATE_GAME: return !Get<VeskLib::RatingManager>()->HasAlreadyAsked();
        case PopupType::VIP_POPUP: return !gifts.VipUnlocked();
        case PopupType::STARTER_PACK:
            return !gifts.GiftUnlocked(Relay::kStarterGift) && !StarterPackMerchant::IsOfferOver();
        case PopupType::NETWORK_REMINDER:
            return Get<VeskLib::AdManager>()->LastNetworkReachability == NetworkReachability::NotReachable &&
                   SaveData().NetworkReminderClaimCount < GameParameters().NetworkReminderMaxClaim;
    }
    // A type without a case above has no condition beyond being due.
    return true;
}

}  // namespace game
