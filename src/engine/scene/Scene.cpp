/*
 * Holds the run's open scenes, the scene of kept objects and the queues of loads and unloads. Load
 * and Unload only queue; AdvanceLoads closes and reads what is queued and activates the loads that
 * are allowed to, while LoadNow reads and activates one at once. Activation moves the roots of the
 * content into a new scene, refreshes them and then reports the load.
 */
#include "engine/scene/Scene.h"

#include "engine/assets/ObjectReader.h"
#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/scene/Lifecycle.h"

namespace engine {

// The loop ends only because Take removes the root from m_roots. Dropping what it returns frees
// the object.
Scene::~Scene() {
    while (!m_roots.empty()) Lifecycle::Take(*m_roots.back()).reset();
}

namespace Scenes {
namespace {

struct PendingLoad {
    std::string path;
    Mode mode;
    std::shared_ptr<SceneLoad> status = std::make_shared<SceneLoad>();
    std::unique_ptr<Object> content;  ///< Its children become the scene's roots.
};

struct State {
    std::vector<std::string> buildList;
    // Not in the open list, so neither a replacing load nor Open() reaches it.
    Scene kept{"Kept", -1};
    std::vector<std::unique_ptr<Scene>> open;
    Ref<Scene> active;
    std::vector<PendingLoad> loads;
    std::vector<Ref<Scene>> unloads;
    Event<Scene&> onLoaded;
};

RunLocal<State> g_state;

/// Ending objects may make new ones.
void Empty(Scene& scene) {
    while (!scene.Roots().empty()) Lifecycle::DestroyNow(scene.Roots());
}

// The scene stays in the open list while its objects end, and is destroyed by the erase. The
// caller's reference dangles afterwards.
void Close(Scene& scene) {
    Empty(scene);
    std::erase_if(g_state->open, [&](const auto& open) { return open.get() == &scene; });
}

Scene& OpenScene(const std::string& path) {
    const auto& list = g_state->buildList;
    const auto place = std::ranges::find(list, path);
    const int index = place == list.end() ? -1 : static_cast<int>(place - list.begin());
    // "scenes/Title" has its slash at 6, so the name starts at 7: "Title". Without a slash, npos +
    // 1 wraps to 0 and the whole path is the name.
    return *g_state->open.emplace_back(std::make_unique<Scene>(path.substr(path.rfind('/') + 1), index));
}

void Activate(PendingLoad& load) {
    if (load.mode == Mode::Replace) {
        // Open() returns a copy of the list, so Close may erase from the real one.
        for (Scene* old : Open()) Close(*old);
    }
    Scene& scene = OpenScene(load.path);
    // What the scene makes as it comes alive is its own, also when it is loaded beside another.
    const Ref<Scene> host = load.mode == Mode::Additive ? &Active() : nullptr;
    SetActive(scene);
    // A copy, because Take empties the list of children that this walks.
    const std::vector<Object*> roots = load.content->Children();
    for (Object* root : roots) Lifecycle::Place(Lifecycle::Take(*root), nullptr, &scene);
    // Only after every root is in place, so that code run by the refresh finds the whole scene.
    Lifecycle::Refresh(roots);

    load.status->progress = 1;
    load.status->isDone = true;
    Guarded([&] { g_state->onLoaded(scene); });
    // Handlers of onLoaded still see the new scene as active; those of an additive load's
    // onCompleted see the earlier one again, unless it is gone.
    if (host) SetActive(*host);
    Guarded([&] { load.status->onCompleted(scene); });
}

const std::string& PathOf(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= std::ssize(g_state->buildList)) {
        throw std::out_of_range(fmt::format("There is no scene with the build index {}", buildIndex));
    }
    return g_state->buildList[static_cast<std::size_t>(buildIndex)];
}

}  // namespace

std::shared_ptr<SceneLoad> Load(const std::string& path, Mode mode) {
    g_state->loads.push_back({path, mode});
    return g_state->loads.back().status;
}

std::shared_ptr<SceneLoad> Load(int buildIndex, Mode mode) {
    return Load(PathOf(buildIndex), mode);
}

void LoadNow(int buildIndex) {
    PendingLoad load{PathOf(buildIndex), Mode::Replace};
    load.content = ReadScene(load.path);
    Activate(load);
}

void AdvanceLoads() {
    // Both queues are swapped out before the walk, so what is queued meanwhile waits for the next
    // call. A scene queued twice is closed once, as its Ref is empty by then.
    for (const Ref<Scene>& scene : std::exchange(g_state->unloads, {})) {
        if (scene) Close(*scene);
    }
    for (PendingLoad& load : std::exchange(g_state->loads, {})) {
        if (!load.content) load.content = ReadScene(load.path);
        load.status->progress = SceneLoad::kReadyProgress;
        if (load.status->allowActivation) {
            Activate(load);
        } else {
            // Goes back with its content, so the scene isn't read a second time.
            g_state->loads.push_back(std::move(load));
        }
    }
}

void Unload(Scene& scene) {
    g_state->unloads.emplace_back(&scene);
}

void UnloadAll() {
    // Repeats because ending objects in one scene may make new ones in a scene already emptied.
    // The scenes themselves stay open.
    while (!AllRoots().empty()) {
        for (Scene* scene : Open()) Empty(*scene);
        Empty(g_state->kept);
    }
    g_state->loads.clear();
}

Scene& CreateEmpty(std::string name) {
    return *g_state->open.emplace_back(std::make_unique<Scene>(std::move(name), -1));
}

Scene& Active() {
    // The Ref is empty at the start and after the active scene was closed. The first open scene
    // then takes over, or a new one if none is open.
    if (!g_state->active) g_state->active = g_state->open.empty() ? &CreateEmpty("Untitled") : Open().front();
    return *g_state->active;
}

void SetActive(Scene& scene) {
    g_state->active = &scene;
}

std::vector<Scene*> Open() {
    std::vector<Scene*> scenes;
    for (const auto& scene : g_state->open) scenes.push_back(scene.get());
    return scenes;
}

void KeepAcrossLoads(Object& root) {
    if (root.Parent() || !root.GetScene()) return Log::Error("Only a root can be kept across loads: {}", root.Path());
    Lifecycle::Place(Lifecycle::Take(root), nullptr, &g_state->kept);
}

Event<Scene&>& OnLoaded() {
    return g_state->onLoaded;
}

void SetBuildList(std::vector<std::string> paths) {
    g_state->buildList = std::move(paths);
}

std::vector<Object*> AllRoots() {
    std::vector<Object*> roots = g_state->kept.Roots();
    for (const auto& scene : g_state->open) roots.insert(roots.end(), scene->Roots().begin(), scene->Roots().end());
    return roots;
}

Ref<Object> Find(std::string_view name, Search search) {
    Ref<Object> found;
    for (const Object* root : AllRoots()) {
        if (search == Search::ActiveOnly && !root->IsActive()) continue;
        root->Walk(search, [&](Object& object) {
            // Walk goes on after a match, so the test of found keeps the first one.
            if (!found && object.Name() == name) found = &object;
        });
        if (found) break;
    }
    return found;
}

}  // namespace Scenes
}  // namespace engine
