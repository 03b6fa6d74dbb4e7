#pragma once

#include <array>
#include <cstring>
#include <functional>

#include "engine/base/Ref.h"

namespace engine {

/// Who a callback belongs to. Any address serves as an identity; a `Tracked` owner also ends its callbacks when it
/// goes.
struct CallbackOwner {
    const void* address = nullptr;
    Lifetime life;

    CallbackOwner() = default;
    CallbackOwner(std::nullptr_t) {}
    template <class T>
    CallbackOwner(const T* owner) : address(owner) {
        if constexpr (std::derived_from<T, Tracked>) {
            address = static_cast<const Tracked*>(owner);
            life = owner->Life();
        }
    }
    bool operator==(const CallbackOwner&) const = default;
};

template <class Signature>
class Delegate;

/// A callback with an identity: `{this, &Class::Method}`, `{this, lambda}` or a free function.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Delegate(Owner* owner, Method method)
        : m_owner(owner), m_call([owner, method](Args... args) -> Result {
              return static_cast<Result>((owner->*method)(std::forward<Args>(args)...));
          }) {
        std::memcpy(m_function.data(), &method, sizeof method);
    }
    Delegate(CallbackOwner owner, std::function<Result(Args...)> call) : m_owner(owner), m_call(std::move(call)) {}
    Delegate(Result (*function)(Args...)) : m_call(function) {
        std::memcpy(m_function.data(), &function, sizeof function);
    }

    Result operator()(Args... args) const { return m_call(std::forward<Args>(args)...); }
    bool HasEnded() const { return m_owner.life.HasEnded(); }
    const CallbackOwner& Owner() const { return m_owner; }
    /// Same owner and same function. The lambdas of one owner are all alike.
    bool operator==(const Delegate& other) const { return m_owner == other.m_owner && m_function == other.m_function; }

private:
    CallbackOwner m_owner;
    std::array<std::uintptr_t, 2> m_function{};
    std::function<Result(Args...)> m_call;
};

}  // namespace engine
