#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Convex.h"

namespace engine {

class Collider;

/// The colliders of one role, searched by layer and bounds. A field has a few hundred, and running down a packed
/// list of that length is as quick as a tree. A list with nothing on the wanted layers costs nothing.
class ColliderList {
public:
    void Add(Collider& collider, std::uint32_t layerBit);
    /// Moves the last collider into the gap.
    void Remove(Collider& collider);
    void SetVolume(Collider& collider, const Convex& volume);

    std::size_t Size() const { return m_entries.size(); }
    Collider& At(std::size_t index) const { return *m_entries[index].collider; }
    std::uint32_t LayerBit(std::size_t index) const { return m_entries[index].layerBit; }
    const Convex& Volume(std::size_t index) const { return m_volumes[index]; }
    const WorldBox& Bounds(std::size_t index) const { return m_entries[index].bounds; }

    /// Calls `visit(collider, volume)`, which must not change the list.
    template <class Visit>
    void ForEach(const WorldBox& bounds, std::uint32_t layers, Visit&& visit) const {
        if (!(layers & m_layersSeen)) return;
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            const Entry& entry = m_entries[i];
            if ((entry.layerBit & layers) && entry.bounds.Touches(bounds)) visit(*entry.collider, m_volumes[i]);
        }
    }

private:
    struct Entry {
        std::uint32_t layerBit;
        WorldBox bounds;
        Collider* collider;
    };

    std::vector<Entry> m_entries;
    std::vector<Convex> m_volumes;
    std::uint32_t m_layersSeen = 0;
};

}  // namespace engine
