#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace engine {

/// Base of values whose concrete type is chosen by name in content or in a save.
class Polymorphic {
public:
    virtual ~Polymorphic() = default;
};

/// Tells whether one `Tracked` still exists. The counter it watches is never freed, only reused.
struct Lifetime {
    const std::uint32_t* counter = nullptr;
    std::uint32_t generation = 0;

    bool IsAlive() const { return counter && *counter == generation; }
    /// True only for something that was tracked and is gone.
    bool HasEnded() const { return counter && *counter != generation; }
    bool operator==(const Lifetime&) const = default;
};

/// Base of everything a `Ref` can point to: objects, components, assets, and any plain class that wants it.
class Tracked : public Polymorphic {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}  // a copy is another individual
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked() override;

    Lifetime Life() const { return {m_counter, *m_counter}; }

private:
    std::uint32_t* m_counter;
};

[[noreturn]] void ThrowEmptyRef(const char* where);

/// A non-owning handle that reads as empty once its target is destroyed; using an empty one throws.
/// `T` is a `Tracked`, or an interface that the `Tracked` target implements. It may be incomplete where only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_target(target) {
        if (!target) return;
        if constexpr (std::derived_from<T, Tracked>) {
            m_life = target->Life();
        } else {
            m_life = dynamic_cast<const Tracked&>(*target).Life();
        }
    }
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : m_target(other.Get()), m_life(other.Life()) {}

    T* Get() const { return m_life.IsAlive() ? m_target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!m_life.IsAlive()) ThrowEmptyRef(__PRETTY_FUNCTION__);
        return m_target;
    }

    /// The same target as a `U`; empty when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }
    Lifetime Life() const { return m_life; }

    /// Identity, which outlasts the target, so that a handle stays a sound map key.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return m_life == other.Life();
    }

private:
    T* m_target = nullptr;
    Lifetime m_life;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const { return std::hash<const void*>()(ref.Life().counter); }
};
