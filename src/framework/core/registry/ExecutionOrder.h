#pragma once

namespace VeskLib {

/// For a component that must run next to another: `static constexpr int kExecutionOrder = kExecuteAfter<Other>;`.
template <class Target, int Increase = 10>
inline constexpr int kExecuteAfter = Target::kExecutionOrder + Increase;

template <class Target, int Decrease = 10>
inline constexpr int kExecuteBefore = Target::kExecutionOrder - Decrease;

}  // namespace VeskLib
