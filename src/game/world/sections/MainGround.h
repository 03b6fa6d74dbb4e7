#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Renderer;
}

namespace game {

/// The singleton for the field round the current world's base: the first renderer on or below its object.
class MainGround : public engine::Component {
public:
    engine::Ref<engine::Renderer> MeshRenderer() const { return m_renderer; }
    engine::Color GroundColor() const;
    void SetGroundColor(engine::Color color);
    bool GroundEnabled() const;
    void SetGroundEnabled(bool enabled);

private:
    void Awake() override;

    engine::Ref<engine::Renderer> m_renderer;

    DESCRIBE(MainGround, ())
};

}  // namespace game
