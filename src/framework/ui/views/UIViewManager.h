#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "framework/core/registry/Singleton.h"
#include "framework/ui/views/UIView.h"
#include "framework/ui/views/UIViewName.h"

namespace engine {
class Scene;
}

namespace VeskLib {

class UIFrameworkSaveData;

/// The registry of named views, which makes a view from its template the first time that it is asked for.
/// It is a singleton from the moment a scene with "MainScene" in its name is open until the run ends.
class UIViewManager : public engine::Tracked {
public:
    /// Start-up hooks: the first listens for the main scene, the second looks at the scenes that are open already.
    static void ListenForMainScene();
    static void ExamineOpenScenes();
    /// Makes and registers the manager unless the run has one.
    static UIViewManager& Initialize();

    /// The live view, else a new, hidden one from the template, else none.
    engine::Ref<UIView> GetView(const std::string& viewName);
    engine::Ref<UIView> ShowView(const std::string& viewName, bool instantAction = false);
    /// Never makes a view.
    void HideView(const std::string& viewName, bool instantAction = false);
    void ChangeViewVisibility(const std::string& viewName, bool shouldShow, bool instantAction = false);
    /// Whether a live view of that name has its object active.
    bool IsViewActive(const std::string& viewName) const;

    std::vector<engine::Ref<UIView>> GetAllAliveNamedViews() const;
    /// The templates.
    std::vector<engine::Ref<UIView>> GetAllViewNamedViews() const;
    /// Answers whether what it found is a template.
    bool GetAliveViewOrTemplate(const std::string& viewName, engine::Ref<UIView>& view) const;
    static UIView& CreateUIViewFromTemplate(const UIView& viewTemplate);

    void RegisterAliveView(UIView& view);
    void UnregisterAliveView(const UIView& view);
    VeskLib::UIFrameworkSaveData& UIFrameworkSaveData() const { return *m_saveData; }

private:
    static void ExamineScene(engine::Scene& scene);
    engine::Ref<UIView> FindAlive(const std::string& viewName) const;

    std::shared_ptr<VeskLib::UIFrameworkSaveData> m_saveData;
    engine::OrderedMap<std::string, engine::Ref<UIView>> m_aliveViewDictionary;
    engine::OrderedMap<std::string, engine::Ref<UIView>> m_templateViewDictionary;
};

}  // namespace VeskLib
