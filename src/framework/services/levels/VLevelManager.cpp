/*
 * Turns game state changes into level progress: tries, wins, losses, loading and unloading.
 * `OnStateChanged` compares each change with the pairs in the settings and calls the matching
 * steps, which update the saved record, the loaded level and the money gathered in the level.
 * `FollowGameStates` has to run once before any of this happens by itself. Analytics events are
 * sent from the same steps, but the record advances whether or not a level is reported.
 */
#include "framework/services/levels/VLevelManager.h"

#include "engine/base/Time.h"
#include "framework/core/save/SaveManager.h"
#include "framework/core/states/GameStateManager.h"
#include "framework/services/analytics/AnalyticManager.h"
#include "framework/services/levels/LevelSettings.h"
#include "framework/ui/themes/BaseTheme.h"
#include "framework/ui/themes/ThemeManager.h"

namespace VeskLib {

using namespace engine;

namespace {

constexpr int kStatePriority = 10000;
constexpr int kReportedLevelsBeyondList = 50;
constexpr float kStartUpSeconds = 2;

int LevelCount() {
    const Ref<LevelList> list = Get<LevelSettings>()->LevelList;
    return list ? static_cast<int>(list->Levels.size()) : 0;
}

}  // namespace

VLevelManager::VLevelManager() {
    LoadRecord();
    // Loading a save replaces `m_record`, so don't hold on to a reference from `LevelSaveData()`
    // across it.
    SaveManager::Instance().OnSaveLoaded.Add(this, &VLevelManager::LoadRecord);
}

void VLevelManager::FollowGameStates() {
    VLevelManager& manager = LevelManager();
    if (const auto states = Get<class GameStateManager>()) {
        states->OnStateChanged.Add({&manager, &VLevelManager::OnStateChanged}, kStatePriority);
    }
    // Creates the entries for the tracked currencies, so that `AddMoney` finds them even before
    // the first level starts.
    manager.ResetLevelCurrencies();
}

float VLevelManager::LevelTime() const {
    return m_tryStartTime ? Time::Now() - *m_tryStartTime : 0;
}

int VLevelManager::LevelTotalTime() const {
    // Only the running try is rounded down: 12.7 seconds on top of a stored 30 give 42.
    return FloorToInt(LevelTime()) + m_record->TotalLevelTime;
}

Ref<BaseLevel> VLevelManager::GetLevelForIndex(int levelIndex) const {
    const int count = LevelCount();
    if (count == 0) return nullptr;
    const LevelSettings& settings = *Get<LevelSettings>();
    const auto& levels = settings.LevelList->Levels;
    // A single level is the answer before the index or the loop start is looked at.
    if (count == 1) return levels.front();
    if (levelIndex < 0) return nullptr;
    if (levelIndex < count) return levels[levelIndex];

    const int loopStart = settings.LoopLevelIndex;
    // Past this check `count - loopStart` is at least 1, so the remainder below is defined.
    if (loopStart < 0 || loopStart >= count) {
        Log::Error("Infinite loop in LevelManager.GetLevelToLoad(). Fix your data");
        return nullptr;
    }
    // With 10 levels and a loop start of 4, index 10 gives level 4, 15 gives 9, and 16 gives 4
    // again.
    return levels[loopStart + (levelIndex - count) % (count - loopStart)];
}

void VLevelManager::LoadLevel(Ref<BaseLevel> level) {
    // While nothing is loaded the current level is null, so a null level from an empty list ends
    // here too.
    if (level == m_currentLevel || m_isLevelLoaded) return;
    m_currentLevel = level;
    // Subscribers already see the new `CurrentLevel()`, but `IsLevelLoaded()` is still false and
    // the theme is not yet changed.
    OnLevelLoad.Invoke(level);
    m_isLevelLoaded = true;
    if (level->LevelTheme()) {
        Get<ThemeManager>()->SetNewTheme(level->LevelTheme(), false);
    } else {
        Get<ThemeManager>()->LoadPersistantTheme();
    }
}

void VLevelManager::UnloadLevel() {
    // Early in the run, an unload with nothing loaded is ignored; later it still reaches the
    // subscribers, with a null level.
    if (!m_currentLevel && Time::Now() < kStartUpSeconds) return;
    // Goes out before the reset, so subscribers can still ask for the level that is ending.
    OnLevelUnload.Invoke(m_currentLevel);
    m_isLevelLoaded = false;
    m_currentLevel = nullptr;
}

void VLevelManager::MultiplyLevelCurrency(Ref<GCurrency> currency, float multiplier) {
    float& amount = m_currencyInGameAmount.at(currency);
    if (amount > 0) amount *= multiplier;
}

void VLevelManager::OnStateChanged(EGameState newState, EGameState oldState) {
    const LevelSettings& settings = *Get<LevelSettings>();
    const auto matches = [change = EGameStatePair{oldState, newState}](const std::vector<EGameStatePair>& pairs) {
        return std::ranges::find(pairs, change) != pairs.end();
    };
    // One change can match several lists, so the order matters. A victory moves the index before
    // `LoadCurrentLevel` reads it, and the unload comes before the load because `LoadLevel`
    // refuses while a level is loaded.
    if (matches(settings.LevelDefeatStates)) LoseLevel();
    if (matches(settings.LevelVictoryStates)) WinLevel();
    if (matches(settings.UnloadLevelStates)) UnloadLevel();
    if (matches(settings.LoadLevelStates)) LoadCurrentLevel();
    if (matches(settings.ThemeRotationTickStates)) Get<ThemeManager>()->TickThemeRotation();
    if (matches(settings.LevelStartStates)) StartLevel();
}

void VLevelManager::StartLevel() {
    ++m_record->LevelTryAmount;
    m_tryStartTime = Time::Now();
    ResetLevelCurrencies();
    if (!IsReported()) return;

    AnalyticManager& analytics = *Get<AnalyticManager>();
    const int number = CurrentLevelIndex() + 1;
    // The try was counted above, so 1 means the first start of this level.
    if (LevelTryAmount() == 1) {
        analytics.TrackDesignEvent(fmt::format("Levels:Reached:{}", number),
                                   static_cast<float>(RoundToInt(analytics.AnalyticsSaveData().TotalGameTime)));
    }
    analytics.TrackDesignEvent(fmt::format("Levels:Started:{}", number));
    analytics.TrackProgressionEvent(ProgressionStatus::Start, fmt::format("Level_{}", number));
}

void VLevelManager::LoseLevel() {
    if (IsReported()) {
        AnalyticManager& analytics = *Get<AnalyticManager>();
        const int number = CurrentLevelIndex() + 1;
        analytics.TrackDesignEvent(fmt::format("Levels:Failed:{}", number), static_cast<float>(LevelTotalTime()));
        analytics.TrackProgressionEvent(ProgressionStatus::Fail, fmt::format("Level_{}", number));
    }
    // Adds the running try to the stored total. This must come before the reset, after which
    // `LevelTime` is 0.
    m_record->TotalLevelTime = LevelTotalTime();
    m_tryStartTime.reset();
}

void VLevelManager::WinLevel() {
    // Reporting comes first because the number, duration and attempts are read from the record
    // that is changed below.
    if (IsReported()) {
        AnalyticManager& analytics = *Get<AnalyticManager>();
        const int number = CurrentLevelIndex() + 1;
        analytics.TrackDesignEvent(fmt::format("Levels:Duration:{}", number), static_cast<float>(LevelTotalTime()));
        analytics.TrackDesignEvent(fmt::format("Levels:Attempts:{}", number), static_cast<float>(LevelTryAmount()));
        analytics.TrackProgressionEvent(ProgressionStatus::Complete, fmt::format("Level_{}", number));
    }
    ++m_record->Level;
    m_record->LevelTryAmount = 0;
    m_record->TotalLevelTime = 0;
    m_tryStartTime.reset();
}

void VLevelManager::ResetLevelCurrencies() {
    m_currencyInGameAmount.clear();
    for (const Ref<GCurrency>& currency : Get<LevelSettings>()->CurrenciesToTrack) m_currencyInGameAmount[currency] = 0;
}

bool VLevelManager::IsReported() const {
    // With 20 levels in the list, indices 0 to 69 are reported.
    return CurrentLevelIndex() < LevelCount() + kReportedLevelsBeyondList;
}

}  // namespace VeskLib
