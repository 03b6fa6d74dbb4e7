#pragma once

#include "engine/base/StackTrace.h"
#include "engine/scene/Scene.h"

namespace Relay {

/// Base of the layer's services: one component of `T`, made on first use, on an object that outlives scene changes.
/// One that a scene holds becomes the instance if it is the first; any other is removed with its object.
/// A class that overrides `Awake` calls this one too.
template <class T>
class PersistentSingleton : public engine::Component {
public:
    static T& inst() {
        if (!s_instance) {
            engine::Object& object = engine::Object::Create("Relay." + engine::ShortTypeName(typeid(T)));
            object.SetHidden(true);
            object.AddComponent<T>();
        }
        return *s_instance;
    }
    /// The instance, without making one.
    static engine::Ref<T> Existing() { return s_instance; }

protected:
    void Awake() override {
        if (s_instance) {
            Owner().SetActive(false);
            engine::Destroy(&Owner());
            return;
        }
        s_instance = static_cast<T*>(this);
        Owner().SetParent(nullptr);
        engine::Scenes::KeepAcrossLoads(Owner());
    }

private:
    inline static engine::Ref<T> s_instance;
};

}  // namespace Relay
