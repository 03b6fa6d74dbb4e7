/*
 * Takes the player into the arena, ends the fight and brings the player back, with the moves
 * between places made behind a screen transition. LoadBonusLevel creates the arena and ends in
 * PrepareLevel, OnPlayerDeath stops the waves and opens the recap, and ReturnToWorld leads to
 * ArriveInWorld, which destroys the arena. The instance pointer marks that whole span, while
 * m_canSpawnZombies marks only the fight within it.
 */
#include "game/world/arena/BonusLevelManager.h"

#include <ranges>

#include "engine/audio/Audio.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/core/camera/CameraShakeProfile.h"
#include "framework/core/input/VirtualJoystick.h"
#include "framework/core/time/BehaviourExt.h"
#include "framework/core/transitions/ScreenTransitionHandler.h"
#include "framework/services/ads/AdManager.h"
#include "framework/ui/views/UIView.h"
#include "framework/ui/views/UIViewManager.h"
#include "game/Shortcuts.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/combat/drone/DroneManager.h"
#include "game/combat/health/HealthBar.h"
#include "game/combat/player/PlayerController.h"
#include "game/screens/bonus/StartBonusLevelPopup.h"
#include "game/screens/offers/BubbleRV.h"
#include "game/world/arena/BonusLevel.h"
#include "game/world/hud/InputBlocker.h"
#include "game/world/worlds/WorldLevel.h"
#include "game/world/worlds/WorldManager.h"

namespace game {

using namespace engine;
using namespace Shortcuts;
using VeskLib::EGameState;

namespace {

constexpr Vec3 kArenaPosition{0, 0, -2000};
constexpr float kRecapDelay = 2.5f;

/// Calls `step` once the screen is covered, or at once when another transition is in the way.
void BehindTransition(Component* owner, VeskLib::ScreenTransitionDefinition transition, std::function<void()> step) {
    // The definition came by value, so the owner's own copy stays as it was. The Ref stops the
    // step from running on an owner destroyed while the screen was closing.
    transition.OnFullyAppearedAction = [alive = Ref(owner), step] {
        if (alive) step();
    };
    Get<VeskLib::ScreenTransitionHandler>()->ShowOrSkip(transition);
}

}  // namespace

void BonusLevelManager::Awake() {
    InitSingleton(this);
}

void BonusLevelManager::LoadBonusLevel() {
    if (IsArenaLoaded()) return;
    ++SaveData().ArenaEnterCount;
    // Set before the transition starts, so a second call made while the screen closes stops at the
    // check above.
    m_bonusLevelInstance = &Instantiate(*m_bonusLevelTemplate, kArenaPosition, kNoRotation);
    Get<DroneManager>()->UnspawnDrone();
    Get<InputBlocker>()->SetInputBlocked(true);
    BehindTransition(this, m_enterBonusWorldTransition, [this] {
        Get<VeskLib::UIViewManager>()->HideView(StartBonusLevelPopup::kViewName, true);
        Get<PlayerController>()->SetupNewSpawn(m_bonusLevelInstance->SpawnTransform().Position());
        Get<DroneManager>()->SpawnDrone();
        // Until this has run, Update releases nothing.
        PrepareLevel();
        GameStateManager()->SetState(EGameState::INGAME);
        Get<InputBlocker>()->SetInputBlocked(false);
    });
    // Usually heard before the step above has run, but after it when the transition is skipped.
    OnBonusLevelLoaded(m_bonusLevelInstance);
}

void BonusLevelManager::OnPlayerDeath() {
    // Clearing the flag halts Update and makes a second call for the same fight return here.
    if (!std::exchange(m_canSpawnZombies, false)) return;
    // Held until the survivors are dead, as they stay in the arena until the screen is covered.
    Get<PlayerController>()->IsImmortal.AddToken(this);
    // The zombies die later, in the step below, so they are kept as Refs and checked again there.
    std::vector<Ref<ZombieInfo>> survivors;
    for (ZombieInfo& zombie : Get<CrowdController>()->Zombies()) {
        // Emptied so that the closing kill pays nothing.
        zombie.Coins = zombie.Gems = 0;
        survivors.emplace_back(&zombie);
    }
    m_bonusLevelInstance->EndLevelExplosionFx().Play();
    m_endLevelCameraShakeProfile->AddTrauma(1);
    Audio::Play(m_endLevelSound);
    BubbleRV::Dismiss();

    BehindTransition(this, m_onDeathTransition, [this, survivors] {
        GameStateManager()->SetState(EGameState::VICTORY);
        for (const Ref<ZombieInfo>& zombie : survivors | std::views::reverse) {
            // One more than full health: a zombie with a maximum of 50 takes 51.
            if (ZombieInfo::IsAlive(zombie)) zombie->Hurt(zombie->MaxHealth + 1, zombie);
        }
        Get<PlayerController>()->IsImmortal.RemoveToken(this);
    });
    // Counted from the death, not from the end of the transition.
    VeskLib::InvokeAfter(this, kRecapDelay, [this] {
        Get<VeskLib::VirtualJoystick>()->ReleaseJoystick();
        Get<VeskLib::UIViewManager>()->ShowView(m_bonusLevelRecap->ViewName());
    });
}

void BonusLevelManager::ReturnToWorld() {
    Get<DroneManager>()->UnspawnDrone();
    BehindTransition(this, m_exitBonusWorldTransition, [this] { ArriveInWorld(); });
    OnBonusLevelExit();
}

void BonusLevelManager::ArriveInWorld() {
    PlayerController& player = *Get<PlayerController>();
    player.SetupNewSpawn(Get<WorldManager>()->CurrentWorldInstance()->SpawnTransform()->Position());
    if (player.HealthBar()) player.HealthBar()->ResetScale();
    Get<DroneManager>()->SpawnDrone();
    GameStateManager()->SetState(EGameState::LOBBY);
    // The pointer is cleared before the arena is destroyed. Listeners to the lobby state set above
    // still find the arena loaded.
    Destroy(&std::exchange(m_bonusLevelInstance, nullptr)->Owner());

    if (!GameParameters().EnableInterstitialOnBonusLevelExit) return;
    VeskLib::AdManager& ads = *Get<VeskLib::AdManager>();
    if (ads.GetInterstitialState() == VeskLib::AdManager::EInterstitialAdResult::SUCCESS) {
        Get<VeskLib::VirtualJoystick>()->ReleaseJoystick();
    }
    // Asked for whatever the state was; only the joystick's release depends on it.
    ads.ShowInterstitial();
}

void BonusLevelManager::OnZombieKilled() {
    // Makes room under the limit on living zombies that Update checks.
    --m_livingZombies;
    ++SaveData().ArenaKillCount;
    OnKillCountChanged(++m_killCount);
}

}  // namespace game
