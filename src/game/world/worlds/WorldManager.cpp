/*
 * Picks the world that belongs to the current level, puts an instance of its template in the scene
 * and applies its theme. `Awake` settles the list, the indices and the save records, so that other
 * code can ask for the current world before `Start` loads it. A later switch takes the old world
 * down first, then loads the new one and tells the listeners. Money earned and lost games are
 * counted for the world that is current at the time.
 */
#include "game/world/worlds/WorldManager.h"

#include <limits>

#include "engine/render/ModelAsset.h"
#include "framework/ui/themes/ThemeManager.h"
#include "game/Shortcuts.h"
#include "game/combat/drone/DroneManager.h"
#include "game/combat/weapons/WeaponHolder.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/world/worlds/GameColorManager.h"
#include "game/world/worlds/WorldList.h"
#include "game/world/worlds/WorldTheme.h"

namespace game {

using namespace Shortcuts;
using engine::Ref;

namespace {

constexpr int kFirstDroneWorld = 2;

WorldDefinitionDictionary& Worlds() {
    return Get<WorldList>()->WorldDefinitions;
}

Ref<WorldDefinition> WorldOfCurrentLevel() {
    // Start levels ascend, so the last one not above the current level wins: with starts 0, 5 and
    // 12, level 7 gives the world that starts at 5. The first world must be listed under 0, or
    // `at` fails.
    Ref<WorldDefinition> found = Worlds().at(0);
    for (const auto& [startLevel, world] : Worlds()) {
        if (startLevel <= LevelManager().CurrentLevelIndex()) found = world;
    }
    return found;
}

void DiscoverWeaponsOf(const WorldLevel& world) {
    // Inactive holders count too, so weapons in parts that are switched off are discovered as
    // well.
    for (const auto& holder : world.Owner().GetComponentsInChildren<WeaponHolder>(engine::Search::IncludeInactive)) {
        Get<WeaponManager>()->DiscoverWeapon(holder->GetWeaponType());
    }
}

}  // namespace

Ref<WorldDefinition> WorldManager::NextWorldDefinition() const {
    const int next = GetCurrentWorldIndex() + 1;
    // Null in the last world.
    return next < std::ssize(Worlds()) ? Worlds().begin()[next].second : nullptr;
}

engine::Ref<WorldDefinition> WorldManager::WorldToJoin() const {
    const auto* startsHere = Get<WorldList>()->WorldDefinitions.Find(LevelManager().CurrentLevelIndex());
    // Not null only on the very first level of a world that isn't loaded yet. With a start at 5,
    // level 5 offers that world and level 6 offers none.
    return startsHere && *startsHere != m_currentWorldDefinition ? *startsHere : nullptr;
}

WorldData& WorldManager::CurrentWorldData() const {
    // Relies on `KeepStatistics` having made a record for each listed world.
    return SaveData().WorldsData.at(GetCurrentWorldIndex());
}

int WorldManager::GetWorldStartLevel(Ref<WorldDefinition> world) const {
    for (const auto& [startLevel, listed] : Worlds()) {
        if (listed == world) return startLevel;
    }
    return -1;
}

int WorldManager::GetWorldEndLevel(Ref<WorldDefinition> world) const {
    const int ownStart = GetWorldStartLevel(world);
    for (const auto& [startLevel, listed] : Worlds()) {
        // With starts 0, 5 and 12, the second world ends at 11. An unlisted world has start -1, so
        // the first world's 0 is found and the result is -1.
        if (startLevel > ownStart) return startLevel - 1;
    }
    // The last world has no end; one less than the maximum lets a caller add 1 without overflow.
    return std::numeric_limits<int>::max() - 1;
}

void WorldManager::SwitchToNewWorld(Ref<WorldDefinition> world) {
    UnloadWorld();
    LoadWorld(world);
    OnLoadNewWorld.Invoke(m_currentWorldInstance);
}

void WorldManager::Awake() {
    InitSingleton(this);
    // Must come before the indices and the current world are set, or they would go to the
    // definition that is replaced here.
    ChooseSecondWorld();
    int index = 0;
    for (const auto& [startLevel, world] : Worlds()) world->WorldIndex = index++;
    m_currentWorldDefinition = WorldOfCurrentLevel();
    KeepStatistics();
}

void WorldManager::Start() {
    SwitchToNewWorld(WorldOfCurrentLevel());
    GameParameters().EnableThemes.OnChanged.Add(this, [this](bool) { ApplyThemeSwitch(); });
    for (const auto& [startLevel, world] : Worlds()) {
        // Weapons are otherwise discovered when a world is unloaded, and after a restart the
        // earlier worlds are never loaded. Their templates are searched instead.
        if (world->WorldIndex < GetCurrentWorldIndex()) DiscoverWeaponsOf(*world->WorldTemplate);
    }
}

void WorldManager::ChooseSecondWorld() const {
    const Ref<WorldDefinition> chosen =
        GameParameters().UseBase2Alternative ? m_base2WorldDefABTest : m_base2WorldDefControl;
    // Only the definition is swapped; the start level stays. Without a chosen one the list keeps
    // its own.
    if (chosen && Worlds().size() > 1) Worlds().begin()[1].second = chosen;
}

void WorldManager::KeepStatistics() {
    std::vector<WorldData>& records = SaveData().WorldsData;
    // Grows the records for new worlds but never cuts any off, so saved numbers survive a shorter
    // list.
    records.resize(std::max(records.size(), Worlds().size()));

    const auto countGains = [this](Ref<VeskLib::GCurrency> currency, int WorldData::*earned) {
        const auto onChange = [this, earned](Ref<VeskLib::GCurrency>, float balance, float oldBalance) {
            // Only gains count: a balance going from 100 to 130 adds 30, and one going from 130 to
            // 90 adds nothing.
            CurrentWorldData().*earned += std::max(engine::RoundToInt(balance - oldBalance), 0);
        };
        Inventory().RegisterOnMoneyChange(currency, {this, onChange});
    };
    countGains(MainCurrency(), &WorldData::MoneyEarned);
    countGains(HardCurrency(), &WorldData::GemEarned);
    const auto onGameOver = [this](VeskLib::EGameState, VeskLib::EGameState) { ++CurrentWorldData().GameOverCount; };
    GameStateManager()->RegisterOnEnterState(VeskLib::EGameState::GAMEOVER, {this, onGameOver});
}

void WorldManager::LoadWorld(Ref<WorldDefinition> world) {
    // Both members are set before the theme is announced, so handlers that ask for the current
    // world get the new one.
    m_currentWorldDefinition = world;
    m_currentWorldInstance = &engine::Instantiate(*world->WorldTemplate);
    // A theme that is current already would not be told to the handlers, but the new world's ground needs it.
    const auto themes = Get<VeskLib::ThemeManager>();
    if (themes->CurrentTheme() == world->WorldTheme) {
        themes->NotifyThemeChange(world->WorldTheme);
    } else {
        themes->SetNewTheme(world->WorldTheme, false);
    }
    if (world->WorldIndex >= kFirstDroneWorld && !SaveData().DroneData.IsUnlocked) Get<DroneManager>()->UnlockDrone();
}

void WorldManager::UnloadWorld() {
    // Nothing is loaded yet on the first call from `Start`.
    if (!m_currentWorldInstance) return;
    DiscoverWeaponsOf(*m_currentWorldInstance);
    // Destruction waits for the end of the frame, and its spawners and barricades must be gone before the next world's
    // come.
    m_currentWorldInstance->Owner().SetActive(false);
    engine::Destroy(&m_currentWorldInstance->Owner());
    engine::ModelAsset::ReleaseLargeMeshes();
}

void WorldManager::ApplyThemeSwitch() const {
    if (!GameParameters().EnableThemes) return Get<GameColorManager>()->ResetDefaults();
    // Announces the unchanged theme again so that its handlers apply it over the default colours.
    Get<VeskLib::ThemeManager>()->NotifyThemeChange(m_currentWorldDefinition->WorldTheme);
}

}  // namespace game
