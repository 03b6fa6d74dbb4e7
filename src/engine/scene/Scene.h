#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Object.h"

namespace engine {

/// A named group of root objects that is loaded and unloaded as one.
class Scene : public Tracked {
public:
    Scene(std::string name, int buildIndex) : m_name(std::move(name)), m_buildIndex(buildIndex) {}
    ~Scene() override;

    /// The file's name without its folder.
    const std::string& Name() const { return m_name; }
    /// Its place in the program's scene list, or -1.
    int BuildIndex() const { return m_buildIndex; }
    const std::vector<Object*>& Roots() const { return m_roots; }

private:
    friend class Object;

    std::string m_name;
    int m_buildIndex;
    std::vector<Object*> m_roots;
};

/// A scene on its way in. It is read in the next frame, and then waits at a progress of 0.9 until it may activate.
struct SceneLoad {
    static constexpr float kReadyProgress = 0.9f;

    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
    Event<Scene&> onCompleted;
};

/// Scenes are named by asset path ("scenes/Title") or by build index. Loads and unloads happen between frames.
namespace Scenes {

enum class Mode { Replace, Additive };

std::shared_ptr<SceneLoad> Load(const std::string& path, Mode mode = Mode::Replace);
std::shared_ptr<SceneLoad> Load(int buildIndex, Mode mode = Mode::Replace);
void Unload(Scene& scene);
Scene& CreateEmpty(std::string name);
/// Where new root objects go.
Scene& Active();
void SetActive(Scene& scene);
/// In the order they were loaded, without the scene of kept objects.
std::vector<Scene*> Open();
/// Moves a root object to a scene of its own that no load replaces.
void KeepAcrossLoads(Object& root);
/// After a scene's components have come alive, before they start.
Event<Scene&>& OnLoaded();
/// Every root object of every scene, the kept ones first.
std::vector<Object*> AllRoots();

/// For the runtime: the program's scene list, a load that doesn't wait, the loads that are due, and the end of the run.
void SetBuildList(std::vector<std::string> paths);
void LoadNow(int buildIndex);
void AdvanceLoads();
void UnloadAll();

/// Searches of every scene are slow: they are for start-up and for tools.
Ref<Object> Find(std::string_view name, Search search = Search::ActiveOnly);
template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> all;
    for (const Object* root : AllRoots()) {
        if (search == Search::ActiveOnly && !root->IsActive()) continue;
        for (const Ref<T>& found : root->GetComponentsInChildren<T>(search)) all.push_back(found);
    }
    return all;
}
template <class T>
Ref<T> FindFirst(Search search = Search::ActiveOnly) {
    const std::vector<Ref<T>> all = FindAll<T>(search);
    return all.empty() ? nullptr : all.front();
}

}  // namespace Scenes
}  // namespace engine
