#pragma once

#include <map>
#include <string>

#include "framework/core/save/ModuleRecord.h"

namespace VeskLib {

/// How often each view that reports to analytics was shown and hidden.
class UIFrameworkSaveData : public ModuleRecord<UIFrameworkSaveData> {
public:
    std::map<std::string, int> UIViewShowCount;
    std::map<std::string, int> UIViewHideCount;

    DESCRIBE(UIFrameworkSaveData, (), UIViewShowCount, UIViewHideCount)
};

}  // namespace VeskLib
