#pragma once

#include <cstdint>

namespace VeskLib::LayerMaskExtension {

/// Layers wrap at 32.
constexpr bool Contains(std::uint32_t mask, int layer) {
    return (mask >> (layer & 31)) & 1u;
}

}  // namespace VeskLib::LayerMaskExtension
