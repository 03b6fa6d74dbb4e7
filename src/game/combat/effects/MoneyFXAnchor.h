#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The sphere that flying money aims at.
class MoneyFXAnchor : public engine::Component {
public:
    float Radius() const { return m_radius; }

private:
    float m_radius = 0.5f;

    DESCRIBE(MoneyFXAnchor, (), m_radius)
};

}  // namespace game
