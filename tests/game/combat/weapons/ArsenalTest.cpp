/*
 * Plays whole levels against a mixed crowd with each weapon and several drone modules, and once
 * while the weapon keeps changing. StartMixedLevel fills in the level's spawns, subscribes to
 * kills and starts the level, so it has to follow Boot; FightToVictory then polls until the win
 * and checks the kill count. On each poll it also looks for zombies that were marked to die but
 * are still around, which would mean that a shot got lost on its way.
 */
#include <unordered_map>

#include "engine/base/Time.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/combat/crowd/ZombieGameLevel.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using namespace Shortcuts;
using VeskLib::EGameState;

/// A real level, in which an immortal player waits for a crowd of the kinds that walk up to it.
class Arsenal : public GameFixture, public engine::Tracked {
protected:
    // The longest a zombie may stay in the crowd after a shot has doomed it.
    static constexpr float kLongestFlight = 2;  // seconds

    void StartMixedLevel() {
        using enum EZombieType;
        auto& spawns = LevelManager().CurrentLevel().As<ZombieGameLevel>()->ZombieSpawnInfos;
        // The list is indexed by the type's enum value, so it needs an entry for every type,
        // including those that stay out of this crowd.
        spawns.assign(engine::EnumValues<EZombieType>().size(), {});
        const std::pair<EZombieType, int> crowd[] = {{NORMAL, 30},  {FAST, 6}, {FAT, 4}, {BOSS, 1},
                                                     {KAMIKAZE, 1}, {GOLD, 1}, {GEM, 1}, {FROZEN, 1}};
        for (const auto& [kind, amount] : crowd) spawns[static_cast<std::size_t>(kind)].Amount = amount;

        Get<CrowdController>()->OnZombieKilledEvent.Add(this, [this](ZombieInfo& zombie, IZombieKiller* killer) {
            if (killer != &zombie) ++m_kills;  // stragglers, and those that blow up, are their own killers
        });
        Player().IsImmortal.AddToken(this);
        Player().Teleport({0, 0, 1});
        StartLevel();
    }

    void FightToVictory(const std::function<void()>& everyFrame = [] {}) {
        const auto isWon = [&] {
            everyFrame();
            CheckNobodyStaysDoomed();
            return State() == EGameState::VICTORY;
        };
        Await("victory", isWon, 240);
        // The slack of three leaves room for the bomber that blows itself up and for stragglers,
        // none of which count as kills.
        EXPECT_GE(m_kills, 42);  // of 45
    }

private:
    void CheckNobodyStaysDoomed() {
        for (ZombieInfo& zombie : Get<CrowdController>()->Zombies()) {
            if (!zombie.WillDie) continue;
            // try_emplace keeps the entry that is already there, so this is the time the zombie
            // was first seen doomed. One noticed at 10.0 and still listed at 12.1 fails the test.
            const float since = m_doomedSince.try_emplace(&zombie, engine::Time::Now()).first->second;
            if (engine::Time::Now() - since > kLongestFlight) throw playtest::Failure("a doomed zombie walks on");
        }
    }

    int m_kills = 0;
    std::unordered_map<ZombieRef, float> m_doomedSince;
};

template <class Enum>
class ArsenalOf : public Arsenal, public testing::WithParamInterface<Enum> {};
const auto kByName = [](const auto& info) { return engine::EnumName(info.param); };

using EveryWeapon = ArsenalOf<WeaponType>;

TEST_P(EveryWeapon, ClearsAMixedCrowd) {
    Boot({.level = 2, .prepare = [](GameSaveData& save) {
              save.AllWeaponData[GetParam()].Unlocked = true;
              save.CurrentWeapon = save.LastEquippedUnlockedWeapon = GetParam();  // so spent dynamite comes back
          }});
    StartMixedLevel();
    FightToVictory();
    EXPECT_EQ(Player().CurrentWeapon()->GetWeaponType(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Arsenal, EveryWeapon, testing::ValuesIn(engine::EnumValues<WeaponType>()), kByName);

using EveryDroneWeapon = ArsenalOf<EDroneModuleType>;

TEST_P(EveryDroneWeapon, ClearsAMixedCrowd) {
    Boot({.level = 2, .prepare = [](GameSaveData& save) {
              save.DroneData = {.IsUnlocked = true, .EquippedModule = GetParam()};
              save.DroneModulesData[GetParam()].Level = 1;
          }});
    // Silences the player's own weapon, so that the drone has to do the killing.
    Player().PreventShoot.AddToken(this);
    StartMixedLevel();
    FightToVictory();
}

INSTANTIATE_TEST_SUITE_P(Arsenal, EveryDroneWeapon,
                         testing::Values(EDroneModuleType::RIFLE, EDroneModuleType::GRENADE_LAUNCHER,
                                         EDroneModuleType::LASERGUN, EDroneModuleType::TESLA),
                         kByName);

TEST_F(Arsenal, ShotsInFlightLandWhenTheirWeaponIsGoneOrHasTurnedGolden) {
    // Weak shots, so that the crowd outlasts several rounds of the arsenal.
    Boot({.level = 2, .session = {.parameters = {{"DamageUpgradeValueFormula", "0.3"}}}});
    StartMixedLevel();
    const std::vector<WeaponType> types = engine::EnumValues<WeaponType>();
    std::size_t switches = 0;
    int frames = 0;
    FightToVictory([&] {
        if (!Player().CurrentInfo()) return;
        // The three periods share no factor, so gilding, ungilding and switching keep meeting at
        // different moments of a shot's flight. The first ones come at frames 13, 29 and 61,
        // counted only while there is a target.
        if (++frames % 13 == 0) Player().CurrentWeapon()->MakeGolden();
        if (frames % 29 == 0) Player().CurrentWeapon()->MakeNotGolden();
        if (frames % 61 == 0) Player().RequestSwitch(types[++switches % types.size()]);
    });
    // The index moves on by one with each switch, so more switches than types means that every
    // weapon was requested.
    EXPECT_GT(switches, types.size());
}

}  // namespace
}  // namespace game
