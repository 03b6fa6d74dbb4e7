#pragma once

#include <memory>
#include <typeinfo>

#include "engine/base/Ref.h"
#include "engine/base/RunLocal.h"

namespace VeskLib {

void ReportNullSingleton(const std::type_info& type);

/// The one registered instance of `T`; each type has a slot of its own, also where one derives from another.
/// The slot is a handle: it reads as empty once the instance is destroyed, and therefore in the next run.
/// `T` is an `engine::Tracked`, or an interface of one.
template <class T>
class Singleton {
public:
    /// Replaces the earlier instance. Null is refused with an error.
    static void Initialise(T* instance) {
        if (!instance) return ReportNullSingleton(typeid(T));
        s_instance = instance;
    }
    /// Throws std::bad_cast when `instance` is no `T`.
    static void InitialiseGeneric(engine::Tracked* instance) {
        Initialise(instance ? &dynamic_cast<T&>(*instance) : nullptr);
    }
    /// Makes and registers a manager that no scene owns. It lasts for the run, or until the next one is made.
    template <class... Args>
    static T& Create(Args&&... args) {
        *s_owned = std::make_unique<T>(std::forward<Args>(args)...);
        Initialise(s_owned->get());
        return **s_owned;
    }
    static void Reset() { s_instance = nullptr; }

    static engine::Ref<T> Instance() { return s_instance; }
    static bool Exists() { return s_instance.Get() != nullptr; }
    static bool IsEqualsTo(const T* instance) { return s_instance.Get() == instance; }

private:
    inline static engine::Ref<T> s_instance;
    inline static engine::RunLocal<std::unique_ptr<T>> s_owned;
};

inline namespace VeskLibCoreShortcuts {

/// Empty until the instance registers; using an empty handle throws.
template <class T>
engine::Ref<T> Get() {
    return Singleton<T>::Instance();
}

template <class T>
void InitSingleton(T* instance, bool resetExisting = false) {
    if (resetExisting) Singleton<T>::Reset();
    Singleton<T>::Initialise(instance);
}

template <class T>
bool IsSingletonSet() {
    return Singleton<T>::Exists();
}

}  // namespace VeskLibCoreShortcuts
}  // namespace VeskLib
