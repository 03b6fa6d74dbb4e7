#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The look of an arrow in the world. It shows in the lobby only, and since its place may be off the screen it keeps a
/// marker at the player's feet turned towards that place.
class FTUEPointer : public engine::Component {
    void LateUpdate() override;

    engine::Ref<engine::Object> m_look;
    engine::Ref<engine::Object> m_compass;   // its +z leads the way
    engine::Ref<engine::Object> m_onlyWith;  // optional: it shows only while this is active
    float m_compassRange = 3;                // nearer than this the way is plain

    DESCRIBE(FTUEPointer, (), m_look, m_compass, m_onlyWith, m_compassRange)
};

}  // namespace game
