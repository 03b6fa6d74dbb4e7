/*
 * Keeps two dictionaries by view name, one of live views and one of templates. Views enter and
 * leave the first through their own Awake and OnDestroy, and the second is filled once, in
 * Initialize. A lookup prefers the live view and copies a template only when there is none.
 */
#include "framework/ui/views/UIViewManager.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "framework/core/registry/ApplicationHelper.h"
#include "framework/ui/views/UIFrameworkSaveData.h"
#include "framework/ui/views/UIFrameworkSettings.h"

namespace VeskLib {

using engine::Ref;

namespace {

// Returns a copy, so callers can go through it while views register or unregister.
std::vector<Ref<UIView>> ViewsOf(const engine::OrderedMap<std::string, Ref<UIView>>& dictionary) {
    std::vector<Ref<UIView>> views;
    for (const auto& [name, view] : dictionary) views.push_back(view);
    return views;
}

}  // namespace

void UIViewManager::ListenForMainScene() {
    engine::Scenes::OnLoaded().Add(&ExamineScene);
}

void UIViewManager::ExamineOpenScenes() {
    for (engine::Scene* scene : engine::Scenes::Open()) ExamineScene(*scene);
}

// A partial match is enough: "MainScene_Test" counts too. Both start-up hooks may lead here, and
// later calls find the existing manager.
void UIViewManager::ExamineScene(engine::Scene& scene) {
    if (scene.Name().find("MainScene") != std::string::npos) Initialize();
}

UIViewManager& UIViewManager::Initialize() {
    if (const Ref<UIViewManager> existing = Get<UIViewManager>()) return *existing;
    UIViewManager& manager = Singleton<UIViewManager>::Create();
    manager.m_saveData = VeskLib::UIFrameworkSaveData::LoadOrDefault();
    // The main scene's own views came alive before it was announced.
    for (const Ref<UIView>& view : engine::Scenes::FindAll<UIView>(engine::Search::IncludeInactive)) {
        // Views that are not awake yet are left out. They register themselves in Awake, when their
        // name is settled, and doing it twice would log a duplicate.
        if (view->m_onAwakeCalled && !view->m_isNameless) manager.RegisterAliveView(*view);
    }
    // This comes after the live views are registered, so the loop below makes no second copy of a
    // view that the scene already holds.
    if (const auto settings = Get<UIFrameworkSettings>())
        settings->BakeIntoDictionary(manager.m_templateViewDictionary);
    for (const auto& [name, view] : manager.m_templateViewDictionary) {
        // An earlier view may have asked for this one already.
        if (view->m_autoCreateOnStart && !manager.FindAlive(name)) CreateUIViewFromTemplate(*view);
    }
    return manager;
}

Ref<UIView> UIViewManager::FindAlive(const std::string& viewName) const {
    const Ref<UIView>* view = m_aliveViewDictionary.Find(viewName);
    return view ? *view : Ref<UIView>();
}

Ref<UIView> UIViewManager::GetView(const std::string& viewName) {
    Ref<UIView> view;
    // False covers two cases: a live view was found, or nothing was and the reference is null.
    // Either way it is returned as it is.
    if (!GetAliveViewOrTemplate(viewName, view)) return view;
    // No new objects are made while the application quits, so callers must expect null even for a
    // known template.
    return ApplicationHelper::IsQuitting() ? nullptr : &CreateUIViewFromTemplate(*view);
}

Ref<UIView> UIViewManager::ShowView(const std::string& viewName, bool instantAction) {
    const Ref<UIView> view = GetView(viewName);
    if (view) {
        view->Show(instantAction);
    } else {
        engine::Log::Error("Trying to show a view which does not exists: {}!", viewName);
    }
    return view;
}

void UIViewManager::HideView(const std::string& viewName, bool instantAction) {
    // Looks only among live views, since making one from a template just to hide it would be
    // pointless.
    if (const Ref<UIView> view = FindAlive(viewName)) view->Hide(instantAction);
}

void UIViewManager::ChangeViewVisibility(const std::string& viewName, bool shouldShow, bool instantAction) {
    if (shouldShow) {
        ShowView(viewName, instantAction);
    } else {
        HideView(viewName, instantAction);
    }
}

bool UIViewManager::IsViewActive(const std::string& viewName) const {
    const Ref<UIView> view = FindAlive(viewName);
    // Active is not the same as visible: a view that only disables its canvas stays active while
    // hidden.
    return view && view->Owner().IsActive();
}

std::vector<Ref<UIView>> UIViewManager::GetAllAliveNamedViews() const {
    return ViewsOf(m_aliveViewDictionary);
}

std::vector<Ref<UIView>> UIViewManager::GetAllViewNamedViews() const {
    return ViewsOf(m_templateViewDictionary);
}

bool UIViewManager::GetAliveViewOrTemplate(const std::string& viewName, Ref<UIView>& view) const {
    view = FindAlive(viewName);
    if (view || !m_templateViewDictionary.contains(viewName)) return false;
    view = m_templateViewDictionary.at(viewName);
    return true;
}

UIView& UIViewManager::CreateUIViewFromTemplate(const UIView& viewTemplate) {
    return engine::Instantiate(viewTemplate);
}

void UIViewManager::RegisterAliveView(UIView& view) {
    // The first view keeps the name. A later one lives on but can't be found by it.
    if (FindAlive(view.ViewName())) return engine::Log::Warning("Duplicate view name found: {}!", view.ViewName());
    m_aliveViewDictionary[view.ViewName()] = &view;
}

void UIViewManager::UnregisterAliveView(const UIView& view) {
    // The identity check matters for duplicates: destroying the second view of a name must not
    // remove the first one's entry.
    if (FindAlive(view.ViewName()).Get() == &view) m_aliveViewDictionary.erase(view.ViewName());
}

}  // namespace VeskLib
