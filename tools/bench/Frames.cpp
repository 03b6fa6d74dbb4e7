// The real game, drawn at 540x960 by whatever GL there is. Times are in milliseconds on the wall clock.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "Siege.h"
#include "engine/assets/Content.h"
#include "engine/base/Log.h"
#include "engine/platform/Folders.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"
#include "framework/core/camera/CameraShakeProfile.h"
#include "framework/ui/views/UIView.h"
#include "framework/ui/views/UIViewManager.h"
#include "game/Shortcuts.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/combat/crowd/ZombieSpawner.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/projectiles/Blast.h"
#include "game/world/barricades/Barricade.h"
#include "game/world/navigation/Room.h"
#include "game/world/navigation/Waypoint.h"
#include "game/world/worlds/WorldList.h"
#include "game/world/worlds/WorldManager.h"
#include "playtest/Session.h"

namespace bench {
namespace {

using namespace engine;
using namespace game;
using Shortcuts::Get;

constexpr int kCrowd = 300;
constexpr int kLastLevel = 91;
constexpr int kFramesOfAnEvent = 40;
constexpr double kSettlingSeconds = 8;

double Milliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// A run of drawn frames.
struct Reel {
    double Median() const { return times[times.size() / 2]; }
    double Worst() const { return times.back(); }

    std::vector<double> times;  // sorted
    int mostDraws = 0;
    int mostTriangles = 0;
};

void Draw(playtest::Session& session) {
    Rendering::DrawFrame(session.Device().screenSize);
    Gpu::Finish();
}

/// `event` happens in the first frame, and counts towards its time.
Reel Film(playtest::Session& session, int frames, const std::function<void()>& event = {}) {
    Reel reel;
    for (int frame = 0; frame < frames; ++frame) {
        const double start = Milliseconds();
        if (event && frame == 0) event();
        session.Frames();
        Draw(session);
        reel.times.push_back(Milliseconds() - start);
        reel.mostDraws = std::max(reel.mostDraws, Gpu::Stats().drawCalls);
        reel.mostTriangles = std::max(reel.mostTriangles, Gpu::Stats().triangles);
    }
    std::ranges::sort(reel.times);
    return reel;
}

/// Shares the crowd among the barricades that zombies come to.
void BesiegeAll(std::int64_t count) {
    std::vector<Barricade*> barricades;
    for (const Ref<ZombieSpawner>& spawner : Scenes::FindAll<ZombieSpawner>()) {
        if (std::ranges::count(barricades, spawner->GetBarricade().Get()) == 0)
            barricades.push_back(spawner->GetBarricade());
    }
    for (Barricade* barricade : barricades) Besiege(*barricade, count / std::ssize(barricades));
}

/// A blast takes at most fifty, and this one is wide enough to find them.
void KillFifty() {
    constexpr float kRadius = 8, kDamage = 1e9f;
    const Vec3 player = Get<PlayerController>()->Position();
    const ZombieInfo* nearest = nullptr;
    for (const ZombieInfo& zombie : Get<CrowdController>()->Zombies()) {
        if (!nearest || Distance(zombie.Position(), player) < Distance(nearest->Position(), player)) nearest = &zombie;
    }
    const Blast blast{LayerMask::Of(nearest->ZombieObject->Layer()), "Rocket_Blast",
                      Content::Load<VeskLib::CameraShakeProfile>("shakes/weapons:blast")};
    blast.Detonate(nearest->Position(), kRadius, {.Damage = kDamage});
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double ResidentMegabytes() {
    double allPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

/// The first world with a crowd at its barricade. The time is the median frame's; the counters give the worst frame
/// of the first shots, of the steady fight, of the first blast, and of the first opening of a few views.
void Frame(benchmark::State& state) {
    constexpr int kSteadyFrames = 150, kVanguard = 10;
    playtest::Session session({.expectsShots = true});
    ReachLobby(session, 1, [&] { Draw(session); });
    BeginEndlessLevel(session);
    Draw(session);
    BesiegeAll(kVanguard);
    state.counters["worst_first_fight"] = Film(session, kSteadyFrames).Worst();
    BesiegeAll(state.range(0) - kVanguard);
    session.Wait(kSettlingSeconds);
    Draw(session);

    Reel steady;
    for (auto _ : state) {
        steady = Film(session, kSteadyFrames);
        state.SetIterationTime(steady.Median() / 1000);
    }
    state.counters["worst"] = steady.Worst();
    state.counters["draws"] = steady.mostDraws;
    state.counters["triangles"] = steady.mostTriangles;
    const Reel blast = Film(session, kFramesOfAnEvent, KillFifty);
    state.counters["worst_blast"] = blast.Worst();
    state.counters["draws_blast"] = blast.mostDraws;

    double worstPopup = 0;
    VeskLib::UIViewManager& views = *Get<VeskLib::UIViewManager>();
    for (const std::string view : {"SettingScreen", "RateScreen", "MissionScreen", "DailyRewardScreen",
                                   "UpgradeScreenWeapons", "IAPStarterPackFullscreen", "IAPShopScreen", "Inventory"}) {
        const double worst = Film(session, kFramesOfAnEvent, [&] { views.ShowView(view); }).Worst();
        if (worst > worstPopup) state.SetLabel("slowest: " + view);
        worstPopup = std::max(worstPopup, worst);
        views.HideView(view, true);
    }
    state.counters["worst_popup"] = worstPopup;
    state.counters["peak_mb"] = PeakMegabytes();
    if (session.ErrorCount() > 0) state.SkipWithError("the game logged an error");
}

/// The world of that level, built out and besieged on every side, seen from each of its rooms.
/// The time is the median frame's in the slowest room.
void BuiltWorld(benchmark::State& state) {
    constexpr int kFramesInARoom = 12;
    playtest::Session session({.expectsShots = true});
    ReachLobby(session, static_cast<int>(state.range(0)));
    BuildEverything(session);
    BeginEndlessLevel(session);
    BesiegeAll(kCrowd);
    session.Wait(kSettlingSeconds);

    for (auto _ : state) {
        double slowest = 0;
        int mostDraws = 0, mostTriangles = 0;
        for (const Ref<Room>& room : Scenes::FindAll<Room>()) {
            Get<PlayerController>()->Teleport(Flat(room->Position()));
            session.Wait(1);
            const Reel reel = Film(session, kFramesInARoom);
            if (reel.mostDraws > mostDraws) state.SetLabel("most draws: " + room->Owner().Path());
            slowest = std::max(slowest, reel.Median());
            mostDraws = std::max(mostDraws, reel.mostDraws);
            mostTriangles = std::max(mostTriangles, reel.mostTriangles);
        }
        state.SetIterationTime(slowest / 1000);
        state.counters["draws"] = mostDraws;
        state.counters["triangles"] = mostTriangles;
    }
    state.counters["peak_mb"] = PeakMegabytes();
    if (session.ErrorCount() > 0) state.SkipWithError("the game logged an error");
}

/// From nothing to the first frame of the game's scene, in real time, less the loading screen's own wait.
void Start(benchmark::State& state) {
    constexpr double kWaitMilliseconds = 2000;
    for (auto _ : state) {
        const double start = Milliseconds();
        Device device(Device::Kind::Simulated, {});
        device.screenSize = {540, 960};
        const Window window = Window::Offscreen(device.screenSize);
        Log::SetPrintThreshold(Severity::Warning);
        Runtime runtime(app::MakeProgram(), {.assetFolders = {FindAssetsFolder()}});
        for (double last = Milliseconds(); !Shortcuts::IsSingletonSet<PlayerController>();) {
            const double now = Milliseconds();
            runtime.Frame(static_cast<float>(now - std::exchange(last, now)) / 1000, Runtime::Drawing::On);
            Gpu::Finish();
        }
        state.SetIterationTime((Milliseconds() - start - kWaitMilliseconds) / 1000);
    }
}

/// Flies through every world twice, drawing each. The counters are the megabytes in use after each round.
void Memory(benchmark::State& state) {
    playtest::Session session({.expectsShots = true});
    ReachLobby(session, kLastLevel, [&] { Draw(session); });
    for (auto _ : state) {
        for (const char* round : {"first_round_mb", "second_round_mb"}) {
            for (const auto& [firstLevel, world] : Get<WorldList>()->WorldDefinitions) {
                Get<WorldManager>()->SwitchToNewWorld(world);
                BuildEverything(session);
                Film(session, 2);
            }
            state.counters[round] = ResidentMegabytes();
        }
    }
    state.counters["peak_mb"] = PeakMegabytes();
}

void Once(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(Start)->Name("start")->Apply(Once);
BENCHMARK(Memory)->Name("memory")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Frame)->Name("frame")->Apply(Once)->Arg(kCrowd);
BENCHMARK(BuiltWorld)->Name("built_world")->Apply(Once)->Arg(23)->Arg(38)->Arg(54)->Arg(71)->Arg(kLastLevel);

}  // namespace
}  // namespace bench
