#pragma once

#include <span>

#include "engine/animation/AnimatorController.h"

namespace engine {

using Pose = std::vector<PoseOffset>;

/// One layer of a running controller: the state it is in, the one it fades to, and the pose they make.
/// It calls nobody: what is due is handed back to the animator.
class LayerPlayer {
public:
    using Parameters = std::span<const float>;

    /// What one update asks the animator to call.
    struct Due {
        std::vector<const AnimationClip::Cue*> events;
        struct Visit {
            std::shared_ptr<StateBehaviour> behaviour;
            StateInfo state;
            bool enters;
        };
        std::vector<Visit> visits;
    };

    LayerPlayer(const AnimatorController& controller, int index);

    StateInfo Current() const { return Describe(m_current); }
    StateInfo Next() const { return m_next ? Describe(*m_next) : StateInfo{.layer = m_index}; }
    /// Starts a state from its beginning, over `fade` seconds. A fade to where it is already fading goes on as it is.
    void Begin(int state, float fade);
    /// Begins the first transition that is open, and answers it.
    const AnimatorController::Transition* TakeTransition(Parameters parameters);
    void Advance(float seconds, Parameters parameters, Due& due);
    /// Lays this layer over the pose of those below.
    void Apply(Pose& pose, float weight);
    /// How far it silences the layers above, from 0 to 1.
    float Solo() const;

private:
    struct Playback {
        int state = 0;
        double passes = 0;
        float length = 1;
        bool hasEntered = false;
        std::vector<float> weights{};  ///< Of the state's motions.
    };

    const AnimatorController::State& StateOf(const Playback& playback) const { return m_layer->states[playback.state]; }
    Playback Start(int state) const;
    StateInfo Describe(const Playback& playback) const;
    bool IsOpen(const AnimatorController::Transition& transition, Parameters parameters) const;
    void Run(Playback& playback, float seconds, Parameters parameters) const;
    void ListEvents(const Playback& playback, double from, Due& due) const;
    void Sample(const Playback& playback, const Pose& below, Pose& pose);
    float FadeShare() const { return m_next ? m_fadeTime / m_fadeLength : 0; }

    const AnimatorController* m_controller;
    const AnimatorController::Layer* m_layer;
    int m_index;
    std::vector<std::vector<std::shared_ptr<StateBehaviour>>> m_behaviours;  ///< By state.
    Playback m_current;
    std::optional<Playback> m_next;
    float m_fadeTime = 0;
    float m_fadeLength = 0;
    Pose m_shown;
    Pose m_interrupted;  ///< Where a fade stood when another cut in; the new one starts from there.
    Pose m_arriving, m_blended;
};

}  // namespace engine
