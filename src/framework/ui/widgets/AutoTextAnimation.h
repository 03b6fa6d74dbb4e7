#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace VeskLib {

class UIView;

/// Reveals the text on its object character by character, on real time, when its view shows.
class AutoTextAnimation : public engine::Component {
public:
    static constexpr int kExecutionOrder = -1;

    /// Starts the typewriter from the first character.
    void PlayAnimation();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnViewShow(bool instant);
    void StopTyping();
    engine::Routine Type();

    float m_delayBetweenChars = 0.03f;  // seconds
    bool m_playTypeWriterOnShow = true;
    bool m_hideTextDirectlyOnShow = true;

    engine::Ref<UIView> m_view;
    engine::Ref<engine::Text> m_text;

    DESCRIBE(AutoTextAnimation, (), m_delayBetweenChars, m_playTypeWriterOnShow, m_hideTextDirectlyOnShow,
             PlayAnimation)
};

}  // namespace VeskLib
