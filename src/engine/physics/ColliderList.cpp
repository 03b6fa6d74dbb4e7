/*
 * Keeps two arrays in step, small entries to search and volumes to measure, and notes in a
 * collider's record its index into both, so that Remove and SetVolume need no search.
 */
#include "engine/physics/ColliderList.h"

#include "engine/physics/Collider.h"

namespace engine {

void ColliderList::Add(Collider& collider, std::uint32_t layerBit) {
    collider.Record().index = static_cast<std::uint32_t>(m_entries.size());
    m_volumes.push_back(collider.Volume());
    m_entries.push_back({layerBit, m_volumes.back().Bounds(), &collider});
    m_layersSeen |= layerBit;
}

void ColliderList::Remove(Collider& collider) {
    const std::uint32_t index = collider.Record().index;
    m_entries[index] = m_entries.back();
    m_volumes[index] = m_volumes.back();
    At(index).Record().index = index;
    m_entries.pop_back();
    m_volumes.pop_back();
    // Others may share the removed collider's layer, so bits are dropped only once nobody is left.
    if (m_entries.empty()) m_layersSeen = 0;
}

void ColliderList::SetVolume(Collider& collider, const Convex& volume) {
    const std::uint32_t index = collider.Record().index;
    m_volumes[index] = volume;
    m_entries[index].bounds = volume.Bounds();
}

}  // namespace engine
