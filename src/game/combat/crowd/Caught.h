#pragma once

#include <array>

#include "engine/physics/Physics.h"

namespace game {

/// The colliders that one blast reaches, nearest first. Each blast has its own, since one may set off the next.
class Caught {
public:
    Caught(const engine::Convex& volume, engine::LayerMask layers)
        : m_count(engine::Physics::Overlap(volume, layers, m_colliders)) {}

    int Count() const { return m_count; }
    const engine::Ref<engine::Collider>* begin() const { return m_colliders.data(); }
    const engine::Ref<engine::Collider>* end() const { return m_colliders.data() + m_count; }

private:
    static constexpr std::size_t kLimit = 150;

    std::array<engine::Ref<engine::Collider>, kLimit> m_colliders;
    int m_count;
};

}  // namespace game
