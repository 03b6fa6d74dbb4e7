#pragma once

#include "engine/base/Color.h"

/// The palette of all debug drawing.
namespace VeskLib::DebugColors {

inline constexpr engine::Color DODGER_BLUE{0.09f, 0.52f, 0.91f, 1};
inline constexpr engine::Color PEAR{0.78f, 0.89f, 0.2f, 1};
inline constexpr engine::Color GREEN_PIGMENT{0.2f, 0.63f, 0.27f, 1};
inline constexpr engine::Color PURPLE_PLUM{0.67f, 0.28f, 0.76f, 1};
inline constexpr engine::Color PARADISE_PINK{0.83f, 0.33f, 0.42f, 1};
inline constexpr engine::Color RUBY_RED{0.61f, 0.04f, 0.14f, 1};

// Signals.
inline constexpr engine::Color YELLOW{1, 0.92156863f, 0.015686275f, 1};
inline constexpr engine::Color GREEN{0, 1, 0, 1};
inline constexpr engine::Color RED{1, 0, 0, 1};

/// The background of a list's rows, which alternate between two shades.
constexpr engine::Color RowShade(int row) {
    return engine::kBlack.WithAlpha(row % 2 == 0 ? 0.1f : 0.2f);
}

}  // namespace VeskLib::DebugColors
