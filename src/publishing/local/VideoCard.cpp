#include "publishing/local/VideoCard.h"

#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"

namespace Relay {

using namespace engine;

// The view comes and goes instantly: while one animates, touches would reach the game behind it.
void VideoCard::Play(Callback<bool> onEnded) {
    UIView()->Show(true);
    m_onEnded = std::move(onEnded);
    m_left = m_duration;
    m_playing = true;
    ShowTimeLeft();
}

void VideoCard::VisibleUpdate() {
    if (!m_playing) return;
    m_left -= std::min(Time::RealDelta(), Time::kMaxDelta);  // time in the background is not watching
    m_left > 0 ? ShowTimeLeft() : End(true);
}

void VideoCard::ShowTimeLeft() {
    m_progress->fillAmount = 1 - m_left / m_duration;
    const std::string seconds = fmt::format("{}", std::ceil(m_left));
    if (seconds == m_countdown->GetText()) return;
    m_countdown->SetText(seconds);
    Audio::Play(m_tickSound);
}

void VideoCard::End(bool watched) {
    if (!std::exchange(m_playing, false)) return;
    if (watched) Audio::Play(m_watchedSound);
    UIView()->Hide(true);
    std::exchange(m_onEnded, {})(watched);
}

}  // namespace Relay
