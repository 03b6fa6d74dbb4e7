/*
 * Teaches the first world's basics as one chain of coroutines. Start runs Teach, which goes
 * through eight lessons in order; they show arrows and views, poll once a frame until the player
 * has acted, and move on. Tags in the save mark what has been passed, and as the waits also test
 * them, a later start runs quickly through the lessons already done. Pass stores a tag and hides
 * the arrow in one step.
 */
#include "game/world/tutorial/FTUEManager.h"

#include "framework/core/camera/VCameraManager.h"
#include "framework/core/time/PauseManager.h"
#include "framework/ui/views/UIView.h"
#include "framework/ui/views/UIViewManager.h"
#include "game/Shortcuts.h"
#include "game/combat/player/PlayerController.h"
#include "game/world/barricades/BarricadeManager.h"
#include "game/world/intro/WorldScenario.h"
#include "game/world/sections/Section.h"
#include "game/world/tutorial/FTUEArrow.h"
#include "game/world/upgrades/UpgradeSystem.h"
#include "game/world/worlds/SCameraFollower.h"
#include "game/world/worlds/WorldManager.h"

namespace game {

using namespace engine;
using namespace Shortcuts;
using namespace FTUETag;

namespace {

constexpr int kLastLevelToBegin = 3;
constexpr float kFirstSectionPrice = 15;
constexpr float kCameraSwitchSeconds = 2;
constexpr float kLookSeconds = 1.5f;

constexpr const char* kFirstSection = "Z1-2";
constexpr const char* kSecondSection = "Z1-3";
constexpr const char* kStartView = "StartButton";
constexpr const char* kCoinView = "CoinScreen";
constexpr const char* kMoveView = "MoveFTUE";
constexpr const char* kUpgradeView = "UpgradeScreenWeapons";

VeskLib::UIViewManager& Views() {
    return *Get<VeskLib::UIViewManager>();
}

bool InLobby() {
    return GameStateManager()->State() == VeskLib::EGameState::LOBBY;
}

void SetSectionHidden(const std::string& id, bool hidden) {
    if (const Ref<Section> section = Section::Find(id)) section->SetHidden(hidden);
}

bool AwaitsPurchase(const std::string& id, const std::string& tag) {
    // A world without this section reports no pending purchase, so a lesson cannot wait for ever
    // on it.
    if (!Section::Find(id)) return false;
    const auto record = SaveData().SectionData.find(id);
    // A record in the save decides by itself; the tag counts only when there is none.
    return record == SaveData().SectionData.end() ? !FTUEManager::HasTag(tag) : !record->second.Unlocked;
}

bool HasWeaponUpgrade() {
    const UpgradeSystem& upgrades = *Get<UpgradeSystem>();
    return upgrades.GetUpgradeLevel(EUpgradeType::DAMAGE) > 0 || upgrades.GetUpgradeLevel(EUpgradeType::FIRE_RATE) > 0;
}

}  // namespace

bool FTUEManager::HasTag(const std::string& tag) {
    return std::ranges::count(SaveData().FTUETags, tag) > 0;
}

void FTUEManager::AddTag(const std::string& tag) {
    if (!HasTag(tag)) SaveData().FTUETags.push_back(tag);
}

void FTUEManager::ShowArrow(const std::string& id) {
    // An unknown id leaves no current arrow. The previous arrow is not hidden here, so lessons end
    // it with HideArrow or Pass first.
    m_currentArrow = FTUEArrow::SpawnArrow(id);
}

void FTUEManager::HideArrow() {
    if (m_currentArrow) m_currentArrow->Owner().SetActive(false);
}

void FTUEManager::Pass(const std::string& tag) {
    AddTag(tag);
    HideArrow();
}

void FTUEManager::Start() {
    InitSingleton(this);
    // A player past level index 3 who never began is spared the lessons; one who has the tag goes
    // on with them at any level.
    const bool isDue = HasTag(kMoneyFirstSection) || LevelManager().CurrentLevelIndex() <= kLastLevelToBegin;
    if (isDue && Get<WorldManager>()->GetCurrentWorldIndex() == 0) Run(Teach());
}

Routine FTUEManager::Teach() {
    static constexpr std::array kLessons{&FTUEManager::TeachMoving,        &FTUEManager::TeachFirstLevel,
                                         &FTUEManager::TeachFirstSection,  &FTUEManager::TeachUpgrading,
                                         &FTUEManager::TeachSecondLevel,   &FTUEManager::TeachRepairing,
                                         &FTUEManager::TeachSecondSection, &FTUEManager::TeachShotgun};
    do {
        co_yield NextFrame();
    } while (WorldScenario::IsPlayingScenario());

    for (const auto teach : kLessons) {
        // Each lesson runs to its end before the next, since later ones build on the views and
        // sections that earlier ones have shown or hidden.
        Routine lesson = (this->*teach)();
        co_yield lesson;
    }
}

Routine FTUEManager::TeachMoving() {
    Views().HideView(kStartView, true);
    Views().HideView(kCoinView, true);
    // Stays hidden until TeachFirstSection, so that no coins go into it before its lesson.
    SetSectionHidden(kFirstSection, true);
    if (HasTag(kMoneyFirstSection)) co_return;  // the hint would flash up at every start
    Views().ShowView(kMoveView);
    const Vec3 start = Get<PlayerController>()->Position();
    // Squared distance, so one unit of movement from the start is enough.
    while (SqrDistance(Get<PlayerController>()->Position(), start) < 1 && !HasTag(kMoneyFirstSection)) {
        co_yield NextFrame();
    }
}

Routine FTUEManager::TeachFirstLevel() {
    Views().ShowView(kStartView);
    Views().HideView(kMoveView);
    ShowArrow("start_button");
    while (InLobby() && !HasTag(kMoneyFirstSection)) co_yield NextFrame();

    // Leaving the lobby means that the first level has begun; the next wait lasts until the player
    // is back.
    Pass(kGameStarted);
    Views().HideView(kStartView, true);
    while (!InLobby() && !HasTag(kUnlockFirstSection)) co_yield NextFrame();
    Views().ShowView(kCoinView);
    // Once the section has been offered, part of its price may have gone into it.
    while (Inventory().GetMoney(MainCurrency()) < kFirstSectionPrice && !HasTag(kMoneyFirstSection) &&
           !HasTag(kUnlockFirstSection)) {
        co_yield NextFrame();
    }
}

Routine FTUEManager::TeachFirstSection() {
    AddTag(kMoneyFirstSection);
    SetSectionHidden(kFirstSection, false);
    ShowArrow("first_section");
    // With the tag present the camera tour and the wait are skipped, and Pass below just hides the
    // arrow.
    if (!HasTag(kUnlockFirstSection)) {
        Routine look = LookAtArrow();
        co_yield look;
        while (AwaitsPurchase(kFirstSection, kUnlockFirstSection)) co_yield NextFrame();
    }
    Pass(kUnlockFirstSection);
}

Routine FTUEManager::LookAtArrow() {
    // The viewpoint is looked for under the arrow's parent; without arrow, parent or camera there
    // is no tour.
    const Ref<Object> holder = m_currentArrow ? m_currentArrow->Owner().Parent() : nullptr;
    const auto viewpoint = holder ? holder->GetComponentInChildren<VeskLib::CameraHandler>() : nullptr;
    if (!viewpoint) co_return;

    Get<VeskLib::PauseManager>()->AddPauseToken(this);
    Get<VeskLib::VCameraManager>()->SwitchToNewCamera(viewpoint, kCameraSwitchSeconds, EasingType::QUAD_OUT);
    Get<PlayerController>()->PreventMove.AddToken(this);
    // Real seconds, so that the pause taken above cannot hold up the wait.
    co_yield RealSeconds(kLookSeconds);
    Get<VeskLib::VCameraManager>()->SwitchToNewCamera(Get<SCameraFollower>(), kCameraSwitchSeconds,
                                                      EasingType::QUAD_OUT);
    Get<VeskLib::PauseManager>()->RemovePauseToken(this);
    Get<PlayerController>()->PreventMove.RemoveToken(this);
}

Routine FTUEManager::TeachUpgrading() {
    // Comes before the tag check, so a returning player goes through it too; TeachSecondLevel
    // shows the section again.
    SetSectionHidden(kSecondSection, true);
    if (HasTag(kBoughtUpgrade)) co_return;
    ShowArrow("merchant");
    while (!Views().GetView(kUpgradeView)->IsVisible() && !HasTag(kBoughtUpgrade)) co_yield NextFrame();
    HideArrow();

    // The player is held in place until a first level of damage or fire rate is bought.
    Get<PlayerController>()->PreventMove.AddToken(this);
    ShowArrow("upgradeButton");
    while (!HasWeaponUpgrade() && !HasTag(kBoughtUpgrade)) co_yield NextFrame();
    Get<PlayerController>()->PreventMove.RemoveToken(this);
    Views().HideView(kUpgradeView);
    Pass(kBoughtUpgrade);
}

Routine FTUEManager::TeachSecondLevel() {
    SetSectionHidden(kSecondSection, false);
    Views().ShowView(kStartView);
    ShowArrow("start_button");
    while (InLobby() && !HasTag(kGameStarted2)) co_yield NextFrame();
    Pass(kGameStarted2);
    while (!InLobby() && !HasTag(kRepairBarricade)) co_yield NextFrame();
}

Routine FTUEManager::TeachRepairing() {
    Views().HideView(kStartView, true);
    ShowArrow("repair");
    while (!HasTag(kRepairBarricade) && Get<BarricadeManager>()->BarricadeNeedFix()) co_yield NextFrame();
    // Reached at once when no barricade needs fixing, so an undamaged base does not hold up the
    // tutorial.
    Pass(kRepairBarricade);

    Views().ShowView(kStartView);
    ShowArrow("start_button");
    while (InLobby() && !HasTag(kGameStarted3)) co_yield NextFrame();
    Pass(kGameStarted3);
    while (!InLobby() && !HasTag(kUnlockSecondSection)) co_yield NextFrame();
}

Routine FTUEManager::TeachSecondSection() {
    Views().ShowView(kStartView);
    ShowArrow("second_section");
    while (!HasTag(kUnlockSecondSection) && AwaitsPurchase(kSecondSection, kUnlockSecondSection)) co_yield NextFrame();
    // The wait above ends on the tag alone, even where the save record still shows the section
    // locked.
    Pass(kUnlockSecondSection);
}

Routine FTUEManager::TeachShotgun() {
    ShowArrow("shotgun");
    // With the option off, the arrow is hidden and the tag stored in the same step.
    if (GameParameters().EnableShotgunFTUE) {
        while (!m_reachedWeaponHolder && !HasTag(kEquipShotgun)) co_yield NextFrame();
    }
    Pass(kEquipShotgun);
}

}  // namespace game
