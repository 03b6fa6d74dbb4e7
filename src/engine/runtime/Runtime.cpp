/*
 * Boots a program, moves it on one frame at a time and shuts it down. The constructor clears the
 * run-local state, registers types before it loads settings and the first scene, and cleans up
 * after itself if any of that throws. A driver then calls `Frame`, whose order is fixed: starts,
 * input, fixed steps, updates, tweens, late updates, destructions, then layout, drawing and sound.
 * The destructor tells the components before it tears the scenes down.
 */
#include "engine/runtime/Runtime.h"

#include "engine/assets/Content.h"
#include "engine/assets/TypeInfo.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/RunLocal.h"
#include "engine/base/Time.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Pointer.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Device.h"
#include "engine/render/Rendering.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/scene/Application.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

void RunHooks(const Program& program, Moment moment) {
    for (const StartupHook& hook : program.hooks) {
        if (hook.moment == moment) hook.run();
    }
}

}  // namespace

Runtime::Runtime(const Program& program, const RunOptions& options) {
    ResetRunLocals();
    // The destructor doesn't run for an object whose constructor threw, so the scenes and
    // run-local state are cleared here by hand.
    try {
        Boot(program, options);
    } catch (...) {
        ShutDown();  // without the quit events: a half-booted game must not save
        throw;
    }
}

Runtime::~Runtime() {
    Lifecycle::Broadcast(&Component::OnApplicationQuit);
    // Subscribers are told while the objects still exist and before `ShutDown` resets the
    // run-local state that holds the event itself.
    Guarded([] { Application::OnQuitting()(); });
    ShutDown();
}

// The order matters: loading needs the folders and the registered types, and `prepare` comes after
// both but before the first load.
void Runtime::Boot(const Program& program, const RunOptions& options) {
    Random() = Generator(options.seed);
    Content::SetFolders(options.assetFolders);
    Scenes::SetBuildList(program.scenes);
    RegisterEngineTypes(TypeRegistry::Current());
    if (program.registerTypes) program.registerTypes(TypeRegistry::Current());
    if (options.prepare) options.prepare();

    for (const std::string& folder : program.settingsFolders) {
        for (const std::string& path : Content::List(folder)) Content::Load<Asset>(path);
    }
    RunHooks(program, Moment::SubsystemRegistration);
    RunHooks(program, Moment::AfterCodeLoaded);
    RunHooks(program, Moment::BeforeFirstScene);
    // Index 0 is the first scene of the build list. With an empty list nothing is loaded, yet the
    // `AfterFirstScene` hooks still run.
    if (!program.scenes.empty()) Scenes::LoadNow(0);
    RunHooks(program, Moment::AfterFirstScene);
}

void Runtime::ShutDown() {
    // Unloading goes first, because ending a component still takes it off the run-local schedules.
    Scenes::UnloadAll();
    ResetRunLocals();
}

void Runtime::Frame(float realSeconds, Drawing drawing) {
    Device::Current().BeginFrame(realSeconds);
    Time::BeginFrame(realSeconds);
    Scenes::AdvanceLoads();
    Lifecycle::RunStarts();

    // What the player and the network did since the last frame.
    Guarded(DispatchPointers);

    // May turn several times in one frame, or not at all. In each turn the callbacks go before the
    // physics step, and the routines that wait for it resume after it.
    while (Time::NextFixedStep()) {
        Lifecycle::RunFixedUpdates();
        Physics::Step();
        AdvanceRoutines(RoutinePhase::FixedStep);
    }
    Physics::Interpolate();

    Lifecycle::RunUpdates();
    AdvanceRoutines(RoutinePhase::Update);

    // Tweens and animation move things before the late updates look at them.
    AdvanceTweens();

    Lifecycle::RunLateUpdates();
    // Done before layout and drawing, so what was destroyed during this frame's updates is no
    // longer shown. What an end-of-frame routine destroys waits for the next frame's turn.
    Lifecycle::DestroyDue();

    // What is seen and heard.
    Guarded(Canvases::UpdateLayouts);
    if (drawing == Drawing::On) Rendering::DrawFrame(Device::Current().screenSize);
    Audio::Update();

    AdvanceRoutines(RoutinePhase::EndOfFrame);
}

void Runtime::SetFocus(bool focused) {
    Lifecycle::Broadcast([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Runtime::SetPaused(bool paused) {
    Audio::SetPaused(paused);
    Lifecycle::Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

}  // namespace engine
