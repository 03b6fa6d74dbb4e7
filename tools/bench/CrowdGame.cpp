#include "Allocations.h"
#include "Jam.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "game/Shortcuts.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/combat/crowd/ZombieSpawner.h"
#include "game/combat/player/PlayerController.h"
#include "game/world/barricades/Barricade.h"
#include "game/world/level/LevelLogic.h"
#include "game/world/navigation/Waypoint.h"
#include "playtest/Session.h"

namespace bench {
namespace {

using namespace engine;
using namespace game;
using Shortcuts::Get;

constexpr double kSettlingSeconds = 12;
constexpr float kSpacing = 0.8f;

void BeginEndlessLevel(playtest::Session& session) {
    VeskLib::VLevelManager& levels = Shortcuts::LevelManager();
    levels.UnloadLevel();
    levels.SetCurrentLevelIndex(1);  // the first has the intro
    levels.LoadCurrentLevel();
    session.WaitUntil([] { return Get<PlayerController>() && Scenes::Open().size() == 1; }, 60);
    Get<LevelLogic>()->SetEnabled(false);
    Shortcuts::GameStateManager()->SetState(VeskLib::EGameState::INGAME);
    session.Wait(1);
}

/// Fills half-circles before the barricade, from the nearest outwards, with zombies that nothing kills.
void Besiege(Barricade& barricade, std::int64_t count) {
    CrowdController& crowd = *Get<CrowdController>();
    crowd.BaseZombieHealth = 1e6f;
    const Vec3 gate = barricade.OutsideWaypoint()->Position();
    const Vec3 outwards = Normalized(Flat(gate - barricade.Position()));
    for (float radius = kSpacing; count > 0; radius += kSpacing) {
        for (float angle = -90; angle <= 90 && count > 0; angle += kSpacing / radius * kRadToDeg, --count) {
            const Vec3 place = gate + AngleAxis(angle, kUp) * outwards * radius;
            crowd.SpawnZombie(EZombieType::NORMAL, place, kNoRotation, &barricade);
        }
    }
}

/// One fixed step and one frame of the real game, undrawn: a crowd jammed at a barricade, and the player firing.
void CrowdGame(benchmark::State& state) {
    playtest::Session session({.parameters = {{"NormalZombieBarricadeDamage", "0"}}});
    BeginEndlessLevel(session);
    PlayerController& player = *Get<PlayerController>();
    player.IsImmortal.AddToken(&player);
    Besiege(*Scenes::FindFirst<ZombieSpawner>()->GetBarricade(), state.range(0));
    Time::SetScale(Time::kFixedStep / playtest::Session::kFrame);
    session.Wait(kSettlingSeconds);

    std::size_t allocations = 0;
    while (state.KeepRunningBatch(Jam::kBatch)) {
        const std::size_t before = AllocationCount();
        session.Frames(Jam::kBatch);
        allocations += AllocationCount() - before;
    }
    state.counters["frame_allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};

    // Shots and effects allocate as they come and go; the crowd's own step must not.
    Component& crowd = *Get<CrowdController>();
    const std::size_t before = AllocationCount();
    for (int i = 0; i < 10; ++i) crowd.FixedUpdate();
    state.counters["allocations"] = static_cast<double>(AllocationCount() - before);

    int inside = 0;
    for (const ZombieInfo& zombie : Get<CrowdController>()->Zombies()) inside += !zombie.CurrentRooms.empty();
    state.counters["through"] = inside;
    if (session.ErrorCount() > 0) state.SkipWithError("the game logged an error");
}

BENCHMARK(CrowdGame)->Name("crowd")->Apply(Jam::Configure)->Arg(10000);

}  // namespace
}  // namespace bench
