#pragma once

#include "engine/assets/Content.h"
#include "framework/ui/views/UIViewManager.h"
#include "support/AppRun.h"

namespace test {

/// A run with a view manager, past the first frames in which views appear without animation.
class UiRun : public AppRun {
public:
    UiRun() {
        VeskLib::UIViewManager::Initialize();
        Frames(2);
    }

    VeskLib::UIViewManager& Views() { return *VeskLib::Get<VeskLib::UIViewManager>(); }

    /// A started, hidden view named "Test"; `yaml` overrides the kit's bare view.
    VeskLib::UIView& SpawnView(const std::string& yaml = {}) {
        engine::Object& root = Spawn("name: Test\ntemplate: templates/ui/view\n" + yaml);
        Frames();
        return *root.GetComponent<VeskLib::UIView>();
    }
};

/// The component on the descendant of that name.
template <class T>
T& Part(const engine::Component& root, const char* name) {
    return *root.Owner().FindDescendant(name)->GetComponent<T>();
}

}  // namespace test
