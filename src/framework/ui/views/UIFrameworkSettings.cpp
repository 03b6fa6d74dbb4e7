/*
 * Loads the view templates of a content folder and indexes them by name. The order of the folder's
 * listing carries through to the dictionary and so decides which of two equal names is kept.
 */
#include "framework/ui/views/UIFrameworkSettings.h"

#include "engine/assets/Content.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"

namespace VeskLib {

std::vector<engine::Ref<UIView>> UIFrameworkSettings::UIViewTemplates() const {
    std::vector<engine::Ref<UIView>> templates;
    for (const std::string& path : engine::Content::List(m_uiViewFolder)) {
        // Each path has its own guard, so one that throws costs only its own template.
        engine::Guarded([&] {
            engine::Object& root = engine::Content::Template(path);
            const engine::Ref<UIView> view = root.GetComponent<UIView>();
            if (!view) throw engine::ContentError(path + ": the top object of a view needs a UIView");
            // "views/shop/Main" gives "Main". Without a slash `rfind` returns `npos`, adding 1
            // wraps to 0, and the whole path becomes the name.
            view->m_name = path.substr(path.rfind('/') + 1);
            root.SetName(view->m_name);
            templates.push_back(view);
        });
    }
    return templates;
}

void UIFrameworkSettings::BakeIntoDictionary(engine::OrderedMap<std::string, engine::Ref<UIView>>& dictionary) const {
    for (const engine::Ref<UIView>& view : UIViewTemplates()) {
        // Entries that the caller's dictionary held before also win over a template.
        if (dictionary.contains(view->ViewName())) {
            engine::Log::Error("Two view templates are named {}", view->ViewName());
        } else {
            dictionary[view->ViewName()] = view;
        }
    }
}

}  // namespace VeskLib
