#include "Allocations.h"
#include "Jam.h"
#include "Siege.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "game/Shortcuts.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/combat/crowd/ZombieSpawner.h"
#include "game/world/barricades/Barricade.h"
#include "playtest/Session.h"

namespace bench {
namespace {

using namespace engine;
using namespace game;
using Shortcuts::Get;

constexpr double kSettlingSeconds = 12;

/// One fixed step and one frame of the real game, undrawn: a crowd jammed at a barricade, and the player firing.
void CrowdGame(benchmark::State& state) {
    playtest::Session session;
    ReachLobby(session, 1);
    BeginEndlessLevel(session);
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
