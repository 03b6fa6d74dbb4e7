#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class CrowdRig;

/// One animated member of a crowd, drawn at its object by its rig. Clips are named by their index in the rig.
/// It is never stepped: where it stands in its clip follows from the game's clock. Enabling it starts it afresh.
class CrowdFigure : public Component {
public:
    static constexpr float kLongAgo = -100;

    /// Replaces the model's main colour.
    Color color = kWhite;
    /// Values of `Time::Now()`: it grows to its size after the first, and flashes after the second.
    float spawnTime = kLongAgo;
    float lastDamageTime = kLongAgo;

    /// Both start the clip from its beginning. An index that the rig lacks throws.
    void Play(int clipIndex) { CrossFade(clipIndex, 0); }
    void CrossFade(int clipIndex, float seconds);
    /// During a fade, the clip it fades to.
    int CurrentClip() const { return m_current.clip; }
    /// Whether a clip that doesn't loop has reached its end.
    bool IsPaused() const;
    /// Moves the current clip to a frame, of which there are `CrowdRig::kFramesPerSecond` a second.
    void SetFrame(float frame);
    float Speed() const { return m_speed; }
    void SetSpeed(float speed);

    /// Two rows of the rig's pose texture, and the share of the second.
    Vec3 PoseRows() const;
    /// Its size as it spawns, from 0 to 1.
    float Growth() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playback {
        int clip = 0;
        double start = 0;  ///< On the figure's own clock.
    };

    /// Seconds of play: the game's time, stretched by the speeds there have been.
    double Clock() const;
    float FadeShare() const;

    Ref<CrowdRig> rig;
    int clip = 0;  ///< The one it starts with.

    Playback m_current, m_previous;
    double m_fadeStart = 0;
    float m_fadeLength = 0;
    float m_speed = 1;
    double m_clockOffset = 0;

    DESCRIBE(CrowdFigure, (), rig, clip, color)
};

}  // namespace engine
