/*
 * Drives one counter from 0 to its target in a routine that sets text, colour and pitch from the
 * same progress.
 */
#include "game/screens/results/WorldRecapCounter.h"

#include "engine/base/Time.h"
#include "engine/canvas/Text.h"

namespace game {

using namespace engine;

void WorldRecapCounter::StartCounter(int target) {
    ShowProgress(0, target);
    Run(CountUp(target));
}

void WorldRecapCounter::OnHidden() {
    // A stopped routine never reaches its own `Stop`, so the sound is ended separately.
    StopAllRoutines();
    m_playingSound.Stop();
}

Routine WorldRecapCounter::CountUp(int target) {
    co_yield RealSeconds(m_delay);
    m_playingSound = Audio::Play(m_sound);
    const float startPitch = m_playingSound.Pitch();
    for (float elapsed = 0; elapsed < m_counterDuration;) {
        // Time is added before drawing, so the last pass has progress 1 and shows the exact
        // target.
        elapsed += Time::RealDelta();
        const float progress = Clamp01(elapsed / m_counterDuration);
        ShowProgress(progress, target);
        m_playingSound.SetPitch(Lerp(startPitch, m_soundMaxPitch, progress));
        co_yield NextFrame();
    }
    m_playingSound.Stop();
}

void WorldRecapCounter::ShowProgress(float progress, int target) {
    // In float, a target of 16777217 would end as 16777216.
    m_counter->SetText(std::to_string(FloorToInt(static_cast<double>(progress) * target)));
    m_counter->color = m_colorOverCounter.Evaluate(progress);
}

}  // namespace game
