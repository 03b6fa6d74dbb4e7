#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class Canvas;
class Text;
}  // namespace engine

namespace game {

/// A pooled label that pops up over a place in the world, rises, shrinks away and deactivates itself. It is held at a
/// fixed distance before the camera, so it has the same size wherever the place is.
class TextFX : public engine::Component {
public:
    static constexpr int kExecutionOrder = 1000;  // after the camera has moved

    void Setup(engine::Vec3 position, const std::string& text);
    /// Starts from where it is now and moves with `owner`, if there is one.
    void Setup(engine::Ref<engine::Object> owner, const std::string& text, int layer);

private:
    void Awake() override;
    void LateUpdate() override;
    void Show(const std::string& text);

    engine::Ref<engine::Text> m_text;
    float m_scrollSpeed = 1;  // units a second
    float m_delayBeforeDisappear = 1;
    float m_spawnDuration = 0.2f;
    engine::EasingType m_spawnEase = engine::EasingType::BACK_OUT;

    engine::Ref<engine::Canvas> m_canvas;
    engine::Tween m_sequence;
    engine::Ref<engine::Object> m_followed;
    engine::Vec3 m_anchor{0};  ///< In the space of what it follows, or of the world.

    DESCRIBE(TextFX, (), m_text, m_scrollSpeed, m_delayBeforeDisappear, m_spawnDuration, m_spawnEase)
};

}  // namespace game
