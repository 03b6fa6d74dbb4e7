#pragma once

#include "framework/ui/views/UIBehaviour.h"
#include "publishing/core/Callback.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Relay {

/// What the local platform plays for a rewarded video: a countdown over everything, which may be skipped.
class VideoCard : public VeskLib::UIBehaviour {
public:
    /// `onEnded` hears once whether the card was watched to its end, however it is closed.
    void Play(Callback<bool> onEnded);
    bool IsPlaying() const { return m_playing; }
    void Skip() { End(false); }

private:
    void VisibleUpdate() override;
    void OnHidden() override { Skip(); }
    void ShowTimeLeft();
    void End(bool watched);

    float m_duration = 3;  // real seconds
    engine::Ref<engine::Text> m_countdown;
    engine::Ref<engine::Image> m_progress;
    std::string m_tickSound;
    std::string m_watchedSound;

    Callback<bool> m_onEnded;
    float m_left = 0;
    bool m_playing = false;

    DESCRIBE(VideoCard, (UIBehaviour), m_duration, m_countdown, m_progress, m_tickSound, m_watchedSound, Skip)
};

}  // namespace Relay
