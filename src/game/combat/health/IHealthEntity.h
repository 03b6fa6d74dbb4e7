#pragma once

#include "engine/base/Math.h"

namespace game {

/// What a health bar shows. Implementers are `engine::Tracked`, so a bar notices when its entity is gone.
class IHealthEntity {
public:
    virtual ~IHealthEntity() = default;

    /// From 0 to 1.
    virtual float GetHealthPercent() const = 0;
    virtual engine::Vec3 GetHealthBarPosition() const = 0;
    virtual int GetHealthSegmentToDisplay() const = 0;
};

}  // namespace game
