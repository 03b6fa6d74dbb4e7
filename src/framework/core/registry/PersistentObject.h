#pragma once

#include "engine/base/StackTrace.h"
#include "engine/scene/Scene.h"

namespace VeskLib {

/// Brings a manager to life on a hidden object that is named after its class and survives scene loads.
template <class T>
T& CreateOnPersistentObject() {
    engine::Object& object = engine::Object::Create(engine::ShortTypeName(typeid(T)));
    object.SetHidden(true);
    engine::Scenes::KeepAcrossLoads(object);
    return object.AddComponent<T>();
}

}  // namespace VeskLib
