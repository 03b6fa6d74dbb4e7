/*
 * Draws the debug pages for the framework's own services, such as adverts, languages, money and
 * levels. A page is drawn anew in every pass: it reads the present state, shows it, and acts at
 * once when a button is tapped. Hardly anything is kept in the pages themselves; the advert
 * switches go to the debug tags and the chosen language to the preferences.
 */
#include "debug/menus/FrameworkMenus.h"

#include <ranges>

#include "debug/overlay/DebugManager.h"
#include "engine/base/ParseNumber.h"
#include "engine/gui/Layout.h"
#include "engine/storage/Preferences.h"
#include "framework/core/states/GameStateManager.h"
#include "framework/gui/BetterGUI.h"
#include "framework/parameters/GameParametersListUI.h"
#include "framework/services/ads/AdManager.h"
#include "framework/services/items/ItemSystem.h"
#include "framework/services/levels/LevelSettings.h"
#include "framework/services/levels/VLevelManager.h"
#include "framework/services/notifications/NotificationManager.h"
#include "framework/ui/localisation/I18n.h"

namespace debug {

using namespace engine;
using namespace VeskLib;

void AdManagerDebugMenu::OnDebugGUI() {
    AdManager& ads = *Get<AdManager>();
    const auto edit = [](std::string_view label, bool& flag, const char* tag) {
        gui::Toggle(label, flag);
        // The tag is written in each pass, tapped or not, so it follows the flag even when other
        // code has changed it.
        Get<DebugManager>()->Tags().Set(tag, flag);
    };
    edit("Disable Interstitials", ads.InterstitialAdsDisabled, AdManager::kDisableInterstitialsTag);
    edit("Disable Banners", ads.BannerAdsDisabled, AdManager::kDisableBannersTag);
    edit("Disable Rewarded Ads", ads.RewardedAdsDisabled, AdManager::kDisableRewardedTag);
}

void GameParameterDebugMenu::OnDebugGUI() {
    GameParametersListUI::DrawUI();
}

void I18nDebugMenu::OnDebugGUI() {
    const gui::ScrollView scroll("Languages");
    gui::Label("Current Language: " + I18n::LoadedLanguage());
    BetterGUI::Separator();
    {
        const gui::Row row;
        gui::Label("Override Language:");
        if (Preferences::Has(I18n::kOverrideLanguageKey) && gui::Button("Reset override")) {
            Preferences::Delete(I18n::kOverrideLanguageKey);
            I18n::UpdateLanguage();
        }
    }
    const std::string chosen = Preferences::GetString(I18n::kOverrideLanguageKey);
    // A copy, for choosing reads the table again. Its first column holds the keys.
    for (const std::vector<std::string> columns = I18n::SupportedLanguages();
         const std::string& language : columns | std::views::drop(1)) {
        if (!gui::Button((language == chosen ? "> Set " : "Set ") + language)) continue;
        // `UpdateLanguage` takes no argument, so the new choice must be in the preferences before
        // it runs.
        Preferences::SetString(I18n::kOverrideLanguageKey, language);
        I18n::UpdateLanguage();
    }
}

void NotificationDebugMenu::OnDebugGUI() {
    // Until the button is tapped the page does nothing more; the half minute is counted from the
    // moment of the tap.
    if (!gui::Button("Send Notification in 30 seconds")) return;
    Get<NotificationManager>()->ScheduleNotification(DateTime::Now().AddSeconds(30),
                                                     {"Test Notification", "This is a test notification"});
}

void CurrencyDebugMenu::OnDebugGUI() {
    // Each step serves both rows: 1k takes away or adds 1000.
    static constexpr std::pair<const char*, float> kSteps[] = {{"1", 1},    {"10", 10},   {"100", 100},
                                                               {"1k", 1e3}, {"10k", 1e4}, {"100k", 1e5}};
    for (const Ref<GCurrency>& currency : Get<GCurrencyList>()->Currencies) {
        const gui::Column column(currency->CurrencyName);
        gui::Label(fmt::format("{}: {}", currency->CurrencyName, Inventory().GetMoney(currency)));
        {
            // The row ends with its braces, so the buttons that take money away stand above those
            // that add it.
            const gui::Row row;
            for (const auto& [label, amount] : kSteps) {
                if (gui::Button(fmt::format("-{}", label))) Inventory().RemoveMoney(currency, amount);
            }
        }
        const gui::Row row;
        for (const auto& [label, amount] : kSteps) {
            if (gui::Button(label)) Inventory().AddMoney(currency, amount);
        }
    }
}

bool LevelDebugMenu::IsMenuUsable() const {
    // Where the settings leave out the level system, the page isn't usable.
    return Get<LevelSettings>()->UseLevelSystem;
}

void LevelDebugMenu::OnDebugGUI() {
    gui::Label(fmt::format("Current Level {}", LevelManager().CurrentLevelIndex()));
    {
        const gui::Row row;
        gui::TextField("Level", m_levelToLoadText);
        if (gui::Button("Set Level")) {
            // Text that isn't a number changes nothing, and a number below zero is raised to it:
            // -3 sets level 0.
            if (const auto level = ParseNumber(m_levelToLoadText))
                LevelManager().SetCurrentLevelIndex(std::max(*level, 0));
        }
    }
    BetterGUI::Separator();
    gui::Label("Game Over will reload level. You can trigger it manually.");
    const bool inGame = Get<GameStateManager>()->State() == EGameState::INGAME;
    // The button is drawn in either case, as its text explains what to do, but outside the game a
    // tap has no effect.
    if (gui::Button(inGame ? "Trigger Game Over" : "Launch level to trigger game over") && inGame) {
        Get<GameStateManager>()->SetState(EGameState::GAMEOVER);
    }
}

}  // namespace debug
