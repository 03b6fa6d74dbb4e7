#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace game {

class Trap;

/// A dial over a trap, which shows only while the trap rests and fills as the rest runs out.
class TrapCooldownUI : public engine::Component {
    void Awake() override;
    void Update() override;

    engine::Ref<Trap> m_attachedTrap;
    engine::Ref<engine::Image> m_cooldownImage;

    DESCRIBE(TrapCooldownUI, (), m_attachedTrap, m_cooldownImage)
};

}  // namespace game
