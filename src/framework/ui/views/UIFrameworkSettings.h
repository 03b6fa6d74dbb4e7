#pragma once

#include "engine/base/OrderedMap.h"
#include "framework/core/registry/SettingsSingleton.h"
#include "framework/ui/views/UIView.h"

namespace VeskLib {

/// Says where the view templates are.
class UIFrameworkSettings : public SettingsSingleton<UIFrameworkSettings> {
public:
    /// Loads every template of the folder and names it after its file. A broken one is logged and left out.
    std::vector<engine::Ref<UIView>> UIViewTemplates() const;
    /// Of two templates with one name the first stays.
    void BakeIntoDictionary(engine::OrderedMap<std::string, engine::Ref<UIView>>& dictionary) const;

private:
    std::string m_uiViewFolder = "views";

    DESCRIBE(UIFrameworkSettings, (), m_uiViewFolder)
};

}  // namespace VeskLib
