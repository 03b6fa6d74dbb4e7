/*
 * Sets up the scene's shared state and then reacts to changes of the game state. Awake publishes
 * the singleton, counts the unlocked sections and registers two callbacks: entering the lobby
 * schedules the repair drones, and entering a level switches the coin magnet off. Start then
 * grants the earned gifts, brings the VIP skin into line with the VIP status and removes the
 * banner ad. The gift manager's answers decide both the grants and whether drones fly.
 */
#include "game/world/hub/GameLogic.h"

#include "engine/audio/Audio.h"
#include "framework/core/pools/MasterPool.h"
#include "framework/core/time/BehaviourExt.h"
#include "framework/services/ads/AdManager.h"
#include "game/Shortcuts.h"
#include "game/combat/crowd/SMathUtils.h"
#include "game/combat/drone/RepairDrone.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/skins/PlayerSkin.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/world/barricades/Barricade.h"
#include "game/world/barricades/BarricadeManager.h"
#include "game/world/hub/MasterPoolReference.h"
#include "publishing/gifts/MyGameDataManager.h"
#include "publishing/statistics/MyGameTj.h"

namespace game {

using namespace Shortcuts;
using engine::Vec3;
using VeskLib::EGameState;

namespace {

constexpr float kRepairDroneDelay = 0.5f;  // seconds after entering the lobby
constexpr float kRepairDroneDistance = 2;  // from the player, where they appear

/// The unlocks repeat harmlessly at every start; the starter pack's money has one chance, at the first.
void GrantGifts() {
    Relay::MyGameDataManager& gifts = Relay::MyGameDataManager::inst();
    if (gifts.GiftUnlocked("xinshou")) {
        Get<WeaponManager>()->UnlockWeapon(WeaponType::LASERGUN);
        // Guards the money alone. The weapon above is unlocked at each start where the gift is
        // present, but the coins and gems are added just while this flag is still false.
        if (!SaveData().FixedStarterPack) {
            Inventory().AddMoney(MainCurrency(), static_cast<float>(GameParameters().StarterPackCoinAmount));
            Inventory().AddMoney(HardCurrency(), static_cast<float>(GameParameters().StarterPackGemAmount));
        }
    }
    if (gifts.GiftUnlocked("chaozhilibao")) {
        Get<WeaponManager>()->UnlockWeapon(WeaponType::LASERGUN);
        Get<PlayerSkin>()->UnlockSkin(EPlayerSkinType::CYBORG);
    }
    if (gifts.GiftUnlocked("dashilibao")) {
        Get<PlayerSkin>()->UnlockSkin(EPlayerSkinType::RAMBO);
        Get<WeaponManager>()->UnlockWeapon(WeaponType::QUAD_ROCKET_LAUNCHER);
    }
    // Set whether or not a gift was found, and after the check above, which reads it. Setting it
    // earlier would withhold the money even at the first start.
    SaveData().FixedStarterPack = true;
}

void MatchSkinToVipStatus() {
    if (Relay::MyGameDataManager::inst().VipUnlocked()) return Get<PlayerSkin>()->UnlockSkin(EPlayerSkinType::VIP);
    PlayerSkin::LockSkin(EPlayerSkinType::VIP);
    // A player without VIP who still wears the VIP skin goes back to the default one; a different
    // skin stays on.
    if (SaveData().CurrentPlayerSkin == EPlayerSkinType::VIP) Get<PlayerSkin>()->ApplySkin(EPlayerSkinType::DEFAULT);
}

}  // namespace

void GameLogic::Awake() {
    InitSingleton(this);
    // Counted once from the save, so sections bought later in the scene do not change it.
    SectionUnlocked = static_cast<int>(
        std::ranges::count_if(SaveData().SectionData, [](const auto& entry) { return entry.second.Unlocked; }));
    Get<VeskLib::AdSettings>()->SetDelayBetweenInterstitialAds(GameParameters().InterstitialInterval);

    const auto onLobby = [this](EGameState, EGameState) {
        VeskLib::InvokeAfter(this, kRepairDroneDelay, [this] { SendRepairDrones(); });
    };
    // Cleared on entry to the level, so a magnet switched on in the lobby is off again when play
    // begins.
    const auto onLevel = [this](EGameState, EGameState) { m_globalCoinMagnetEnabled = false; };
    GameStateManager()->RegisterOnEnterState(EGameState::LOBBY, {this, onLobby});
    GameStateManager()->RegisterOnEnterState(EGameState::INGAME, {this, onLevel});
    Relay::MyGameTj::HomeShow();
}

void GameLogic::Start() {
    GrantGifts();
    MatchSkinToVipStatus();
    // The ad manager may be absent, in which case there is no banner to remove.
    if (const auto ads = Get<VeskLib::AdManager>()) {
        ads->HideBanner();
        ads->DestroyBanner();
    }
}

void GameLogic::SendRepairDrones() {
    const auto barricades = Get<BarricadeManager>();
    // Tested before the sound, so a player without VIP, or one whose barricades are whole, hears
    // nothing. The sound then plays once for the whole group of drones.
    if (!Relay::MyGameDataManager::inst().VipUnlocked() || !barricades->BarricadeNeedFix()) return;
    engine::Audio::Play(m_droneSpawnSound);
    const RepairDrone& droneTemplate = *Get<MasterPoolReference>()->RepairDroneTemplate;
    for (const engine::Ref<Barricade>& barricade : barricades->Barricades) {
        // The list can hold empty references and inactive barricades. Each one left gets its own
        // drone.
        if (!barricade || !barricade->Owner().IsActive() || !barricade->CanBeRepaired()) continue;
        // With the player at (0, 0, 0) and a barricade at (0, 0, 10), the direction is about (0,
        // 0, 1) and the drone appears near (0, h, 2), where h is the template's preferred height.
        // That height replaces the computed one, so the player's own height does not matter.
        const Vec3 direction = SMathUtils::FastNormalized(barricade->Position() - Player->CurrentPosition);
        Vec3 place = Player->CurrentPosition + kRepairDroneDistance * direction;
        place.y = droneTemplate.PreferredHeight();
        VeskLib::MasterPool::SpawnObject(droneTemplate, place, engine::LookRotation(direction)).Setup(*barricade);
    }
}

}  // namespace game
