#pragma once

#include "engine/assets/Asset.h"
#include "framework/core/registry/Singleton.h"

namespace VeskLib {

/// Base of the settings assets: loading one registers it as the singleton of `T`, in place of any earlier one.
/// A class that overrides `OnLoaded` calls this one too.
template <class T>
class SettingsSingleton : public engine::Asset {
public:
    void OnLoaded() override { Singleton<T>::InitialiseGeneric(this); }
};

}  // namespace VeskLib
