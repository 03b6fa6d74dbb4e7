#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The keys that the engine knows. Escape is also a phone's back key.
enum class Key {
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Escape, Enter, Space, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, LeftShift, LeftControl,
    // clang-format on
    Count
};

/// The key with this enumerator's name, in any letter case; "back" is Escape.
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace engine
