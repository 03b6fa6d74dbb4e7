#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace game {

/// Stands on the top object of a world's template.
class WorldLevel : public engine::Component {
public:
    /// Where the player starts in this world.
    engine::Ref<engine::Object> SpawnTransform() const { return m_spawnTransform; }

private:
    engine::Ref<engine::Object> m_spawnTransform;

    DESCRIBE(WorldLevel, (), m_spawnTransform)
};

}  // namespace game
