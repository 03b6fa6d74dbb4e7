#pragma once

#include <memory>
#include <optional>

#include "engine/base/Delegate.h"

namespace Relay {

/// A handler that may be missing: `{this, &Class::Method}`, `{this, lambda}`, a lambda alone, or `{}`.
/// Calling one that is missing, or whose owner is gone, does nothing. A lambda alone equals only its own copies.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> && std::invocable<Method, Owner*, Args...> Callback(
        Owner* owner, Method method)
        : m_call(std::in_place, owner, method) {}

    template <class Owner, std::invocable<Args...> Function>
    Callback(const Owner* owner, Function function)
        : m_call(std::in_place, engine::CallbackOwner(owner), Plain(std::move(function))) {}

    template <class Function>
    requires(!std::same_as<Function, Callback> && std::invocable<Function&, Args...>) Callback(Function function) {
        const auto shared = std::make_shared<Plain>(std::move(function));
        if (!*shared) return;
        if constexpr (std::same_as<Function, void (*)(Args...)>) {
            m_call.emplace(function);
        } else {
            m_call.emplace(engine::CallbackOwner(shared.get()), [shared](Args... args) { (*shared)(args...); });
        }
    }

    explicit operator bool() const { return m_call && !m_call->HasEnded(); }
    void operator()(Args... args) const {
        if (*this) (*m_call)(args...);
    }
    bool operator==(const Callback& other) const { return m_call == other.m_call; }

private:
    using Plain = std::function<void(Args...)>;

    std::optional<engine::Delegate<void(Args...)>> m_call;
};

using Action = Callback<>;

}  // namespace Relay
