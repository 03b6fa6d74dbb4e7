#pragma once

#include <array>

#include "engine/physics/Physics.h"

namespace game {

/// What one query found, nearest first. Each blast has its own, since one may set off the next. Look a zombie up only
/// when its turn comes: hurting one may kill others.
template <std::size_t Capacity>
class FoundColliders {
public:
    FoundColliders(const engine::Convex& volume, engine::LayerMask layers)
        : m_count(engine::Physics::Overlap(volume, layers, m_colliders)) {}

    auto begin() const { return m_colliders.begin(); }
    auto end() const { return m_colliders.begin() + m_count; }
    int Count() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }

private:
    std::array<engine::Ref<engine::Collider>, Capacity> m_colliders;
    int m_count;
};

/// What a zombie's blast or breath reaches.
using Caught = FoundColliders<150>;

}  // namespace game
