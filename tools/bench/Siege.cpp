/*
 * Drives a playtest session into a fight that can be measured for as long as needed. ReachLobby
 * comes first, then BuildEverything if the whole world is wanted, then BeginEndlessLevel, and
 * finally Besiege for each barricade. They act on the game's shared singletons, so the settings
 * made here reach beyond the objects passed in.
 */
#include "Siege.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "framework/parameters/ParameterValue.h"
#include "game/Shortcuts.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/combat/player/PlayerController.h"
#include "game/world/barricades/Barricade.h"
#include "game/world/level/LevelLogic.h"
#include "game/world/navigation/Waypoint.h"
#include "game/world/sections/Section.h"
#include "game/world/tutorial/FTUEManager.h"
#include "playtest/Session.h"
#include "playtest/tour/Stops.h"

namespace bench {

using namespace engine;
using namespace game;
using namespace game::Shortcuts;

void ReachLobby(playtest::Session& session, int levelIndex, const std::function<void()>& eachFrame) {
    using namespace FTUETag;
    Log::SetPrintThreshold(Severity::Warning);
    LevelManager().UnloadLevel();
    LevelManager().SetCurrentLevelIndex(levelIndex);
    LevelManager().LoadCurrentLevel();
    SaveData().FTUETags = {kGameStarted,     kMoneyFirstSection, kUnlockFirstSection,  kBoughtUpgrade, kGameStarted2,
                           kRepairBarricade, kGameStarted3,      kUnlockSecondSection, kEquipShotgun};
    const auto isOpen = [&] {
        if (eachFrame) eachFrame();
        // The lobby counts as reached once the player exists and just one scene is open. The
        // callback above runs each time this condition is checked.
        return IsSingletonSet<PlayerController>() && Scenes::Open().size() == 1;
    };
    session.WaitUntil(isOpen, 60);
}

void BuildEverything(playtest::Session& session) {
    // A section comes alive, and is listed, only once the one that it lies in has been built.
    for (bool builtOne = true; std::exchange(builtOne, false); session.Wait(1)) {
        // Unlocking can add sections to the shared map, so the pass goes over a copy. Passes
        // repeat, with a second between them, until one finds nothing left to unlock.
        for (const auto& [id, section] : std::map(*Section::AllSections)) {
            if (!section || section->Unlocked()) continue;
            section->UnlockSection();
            builtOne = true;
        }
    }
}

void BeginEndlessLevel(playtest::Session& session) {
    playtest::Override("NormalZombieBarricadeDamage", 0.0f);
    PlayerController& player = *Get<PlayerController>();
    player.IsImmortal.AddToken(&player);
    // Level logic is switched off before the state changes, so that it starts no wave of its own.
    Get<LevelLogic>()->SetEnabled(false);
    GameStateManager()->SetState(VeskLib::EGameState::INGAME);
    session.Wait(1);
}

void Besiege(Barricade& barricade, std::int64_t count) {
    constexpr float kSpacing = 0.8f;
    CrowdController& crowd = *Get<CrowdController>();
    // Set before the spawning below, so that the new zombies can take it up.
    crowd.BaseZombieHealth = 1e6f;
    const Vec3 gate = barricade.OutsideWaypoint()->Position();
    const Vec3 outwards = Normalized(Flat(gate - barricade.Position()));
    for (float radius = kSpacing; count > 0; radius += kSpacing) {
        // The step is an arc of 0.8 turned into degrees. At radius 0.8 that is about 57.3, which
        // fits 4 zombies between -90 and 90; the next ring, at 1.6, fits 7.
        for (float angle = -90; angle <= 90 && count > 0; angle += kSpacing / radius * kRadToDeg, --count) {
            const Vec3 place = gate + AngleAxis(angle, kUp) * outwards * radius;
            crowd.SpawnZombie(EZombieType::NORMAL, place, kNoRotation, &barricade);
        }
    }
}

}  // namespace bench
