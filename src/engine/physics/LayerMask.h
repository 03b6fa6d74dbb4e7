#pragma once

#include <cstdint>

namespace engine {

class Node;
struct Reader;

/// A set of the 32 layers. Content writes it as a list of layer names or numbers: `[Zombie, 12]`.
struct LayerMask {
    static constexpr int kLayers = 32;

    std::uint32_t bits = 0;

    /// Layer numbers count modulo 32.
    template <class... Layers>
    static constexpr LayerMask Of(Layers... layers) {
        return {((1u << (layers & (kLayers - 1))) | ...)};
    }
    static constexpr LayerMask All() { return {~0u}; }

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    bool operator==(const LayerMask&) const = default;

    void Read(const Node& node, const Reader& reader);
    Node Write() const;
};

}  // namespace engine
