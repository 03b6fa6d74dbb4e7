#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}
namespace VeskLib {
class TranslateText;
}

namespace game {

/// The lobby's start circle: standing in it for a second starts the level, or before a bonus level opens its popup.
/// It does nothing while the player is asked to fly on to the next world.
class StartLevelTrigger : public engine::Component, public engine::TriggerListener {
public:
    /// Grows back, empty, with the number of the level to play.
    void Refresh();

private:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Vanish();

    engine::Ref<engine::Image> m_progressImage;
    engine::Ref<VeskLib::TranslateText> m_levelText;

    float m_progress = 0;  // seconds stood, up to 1
    bool m_inTrigger = false;

    DESCRIBE(StartLevelTrigger, (), m_progressImage, m_levelText)
};

}  // namespace game
