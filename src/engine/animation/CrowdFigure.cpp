/*
 * Works out where a crowd member stands in its clips from the clock alone, with no update per
 * frame. A figure clock absorbs changes of speed, and playbacks store their start on it, while
 * fades run on game time. The rig turns those times into rows of its pose texture.
 */
#include "engine/animation/CrowdFigure.h"

#include "engine/animation/CrowdRig.h"
#include "engine/base/Time.h"

namespace engine {
namespace {

constexpr float kGrowSeconds = 0.25f;

}  // namespace

void CrowdFigure::OnEnable() {
    spawnTime = lastDamageTime = kLongAgo;
    SetSpeed(1);
    Play(clip);
    // Joined last, after `Play` has accepted the clip.
    rig->Figures().Add(this);
}

void CrowdFigure::OnDisable() {
    if (rig) rig->Figures().Remove(this);
}

double CrowdFigure::Clock() const {
    return m_clockOffset + m_speed * Time::PreciseNow();
}

void CrowdFigure::SetSpeed(float speed) {
    // Shifts the offset so that the clock doesn't jump: at time 10, going from speed 1 to 2 adds
    // -10, and both sides read 10.
    m_clockOffset += (static_cast<double>(m_speed) - speed) * Time::PreciseNow();
    m_speed = speed;
}

void CrowdFigure::CrossFade(int clipIndex, float seconds) {
    rig->Clip(clipIndex);  // throws before anything has changed
    // Only two clips can show at once: of a fade under way, the one that shows more stays.
    if (FadeShare() >= 0.5f) m_previous = m_current;
    m_current = {clipIndex, Clock()};
    m_fadeStart = Time::PreciseNow();
    m_fadeLength = seconds;
}

void CrowdFigure::SetFrame(float frame) {
    m_current.start = Clock() - frame / CrowdRig::kFramesPerSecond;
}

bool CrowdFigure::IsPaused() const {
    const AnimationClip& playing = rig->Clip(m_current.clip);
    return !playing.Loops() && Clock() - m_current.start >= playing.Length();
}

float CrowdFigure::FadeShare() const {
    // A fade without length counts as finished.
    return m_fadeLength > 0 ? Clamp01(static_cast<float>(Time::PreciseNow() - m_fadeStart) / m_fadeLength) : 1;
}

Vec3 CrowdFigure::PoseRows() const {
    const double clock = Clock();
    const float row = rig->RowAt(m_current.clip, clock - m_current.start);
    const float share = FadeShare();
    // Outside a fade the two rows are neighbours: row 12.25 gives 12, 13 and 0.25.
    if (share >= 1) return {std::floor(row), std::ceil(row), row - std::floor(row)};
    // A fade needs both rows for its two clips, so each clip is rounded to its nearest row.
    return {std::round(rig->RowAt(m_previous.clip, clock - m_previous.start)), std::round(row), share};
}

float CrowdFigure::Growth() const {
    // Eases out: after half the time `left` is 0.5 and the size 0.75.
    const float left = 1 - Clamp01((Time::Now() - spawnTime) / kGrowSeconds);
    return 1 - left * left;
}

}  // namespace engine
