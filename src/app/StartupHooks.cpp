/*
 * Names the functions that run while the game starts and the moment at which each is due. Calling
 * it runs none of them: it returns a list of pairs, which goes into the program description. The
 * four groups build on one another, from records and shared state, through the managers made from
 * them and those on persistent objects, to steps that need a living first scene. Some classes come
 * up at two moments, as part of their work can be done early while the rest needs another manager.
 */
#include "app/Program.h"
#include "debug/console/IngameLog.h"
#include "debug/overlay/DebugManager.h"
#include "debug/performance/PerformanceGUI.h"
#include "debug/performance/PerformanceSettings.h"
#include "framework/core/registry/ApplicationHelper.h"
#include "framework/core/registry/PersistentObject.h"
#include "framework/core/save/SaveGameOnQuit.h"
#include "framework/core/save/SaveManager.h"
#include "framework/core/states/GameStateManager.h"
#include "framework/core/time/PauseManager.h"
#include "framework/core/transitions/ScreenTransitionHandler.h"
#include "framework/gui/ImmediateGUIManager.h"
#include "framework/parameters/GameParametersManager.h"
#include "framework/services/ads/AdManager.h"
#include "framework/services/analytics/AnalyticManager.h"
#include "framework/services/items/ItemSystem.h"
#include "framework/services/levels/VLevelManager.h"
#include "framework/services/notifications/NotificationManager.h"
#include "framework/services/rating/RatingManager.h"
#include "framework/services/rewards/RewardPayouts.h"
#include "framework/services/skins/SkinManager.h"
#include "framework/ui/themes/ThemeManager.h"
#include "framework/ui/views/UIViewManager.h"
#include "publishing/sdk/IPublisherAnalytics.h"

namespace app {

// An entry is a moment and the bare name of a function, templates with their type filled in, so a
// new manager needs one line here, in the group whose moment has all it asks for.
std::vector<engine::StartupHook> StartupHooks() {
    using namespace VeskLib;
    using enum engine::Moment;
    // The log shows why the moments matter: it listens from the first entry on, but
    // `RestoreSwitches` waits for the last group, since it reads the tags of `DebugManager` and
    // registers with `ImmediateGUIManager`, both made in the third. Likewise, `VLevelManager` is
    // created early and follows the game states only once `GameStateManager` is there.
    return {
        // Records and shared state; only the log console comes before the save manager.
        {SubsystemRegistration, debug::IngameLog::StartListening},
        {SubsystemRegistration, SaveManager::Instance},
        {SubsystemRegistration, Singleton<PauseManager>::Create<>},
        {SubsystemRegistration, UIViewManager::ListenForMainScene},
        {SubsystemRegistration, VLevelManager::Create},
        {SubsystemRegistration, debug::PerformanceManager::RunOnStart},
        {SubsystemRegistration, Relay::RegisterRemoteValues},

        // Managers that are made from the records.
        {AfterCodeLoaded, GameParametersManager::LoadOverrides},
        {AfterCodeLoaded, ThemeManager::Create},
        {AfterCodeLoaded, ItemSystem::RunOnStart},
        {AfterCodeLoaded, SkinManager::Create},  // stores the default skins in the inventory

        // Managers that live on hidden objects for the whole run.
        {BeforeFirstScene, CreateOnPersistentObject<ImmediateGUIManager>},
        {BeforeFirstScene, CreateOnPersistentObject<debug::DebugManager>},
        {BeforeFirstScene, CreateOnPersistentObject<SaveGameOnQuit>},
        {BeforeFirstScene, UIViewManager::ExamineOpenScenes},
        {BeforeFirstScene, ScreenTransitionHandler::CreateFromTemplate},
        {BeforeFirstScene, CreateOnPersistentObject<GameStateManager>},
        {BeforeFirstScene, CreateOnPersistentObject<AnalyticManager>},
        {BeforeFirstScene, CreateOnPersistentObject<AdManager>},
        {BeforeFirstScene, CreateOnPersistentObject<NotificationManager>},
        {BeforeFirstScene, CreateOnPersistentObject<RatingManager>},
        {BeforeFirstScene, CreateOnPersistentObject<RewardPayouts>},
        {BeforeFirstScene, VLevelManager::FollowGameStates},  // after the state machine

        // Late steps, once the first scene is alive.
        {AfterFirstScene, ApplicationHelper::Initialise},
        {AfterFirstScene, ThemeManager::EnsureTheme},
        {AfterFirstScene, debug::IngameLog::RestoreSwitches},
        {AfterFirstScene, debug::PerformanceGUI::OnInit},
    };
}

}  // namespace app
