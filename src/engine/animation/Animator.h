#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/LayerPlayer.h"
#include "engine/scene/Object.h"

namespace engine {

/// Runs a controller, or a single clip, on the objects below its own. It poses them after every `Update` and before
/// other `LateUpdate`s, then calls the state behaviours and the clips' events, which may do anything to it.
/// It writes only what the controller's clips animate. Deactivating its object starts the controller afresh.
class Animator : public Component {
public:
    static constexpr int kExecutionOrder = -5000;
    /// As a layer: the first that has the state.
    static constexpr int kAnyLayer = -1;

    float speed = 1;
    bool realTime = false;

    Ref<AnimatorController> Controller() const { return controller; }
    /// Starts the controller afresh, also when it is the one that runs already.
    void SetController(Ref<AnimatorController> next);
    /// Plays one clip in place of a controller; none stops it.
    void SetClip(Ref<AnimationClip> next);

    /// A parameter that the controller lacks is warned about once, and reads as 0.
    void SetFloat(std::string_view name, float value);
    /// Eases the parameter towards `value`, most of the way in `dampSeconds`.
    void SetFloat(std::string_view name, float value, float dampSeconds, float deltaTime);
    float GetFloat(std::string_view name);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    bool GetBool(std::string_view name) { return GetFloat(name) != 0; }
    /// It stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }

    /// These start the state from its beginning; the pose follows at the next update. An unknown state is an error.
    void Play(std::string_view state, int layer = kAnyLayer) { CrossFade(state, 0, layer); }
    /// The state being left raises no more events.
    void CrossFade(std::string_view state, float seconds, int layer = kAnyLayer);
    /// The fade lasts that share of the current state's length.
    void CrossFadeNormalized(std::string_view state, float share, int layer = kAnyLayer);
    StateInfo CurrentState(int layer = 0);
    /// Has a name only during a fade.
    StateInfo NextState(int layer = 0);

    /// Back to the first states, the initial parameters and the rest pose.
    void Rebind();
    /// Updates by that time, even while disabled. Zero only poses.
    void Advance(float seconds);

    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Binding {
        Ref<Object> object;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        bool active;
    };
    struct Place {
        LayerPlayer* layer;
        int state;
    };

    /// Starts the controller if it hasn't been; false without one.
    bool EnsureRunning();
    /// `Play`, for content to call.
    void PlayState(const std::string& state) { Play(state); }
    void Bind();
    float* FindParameter(std::string_view name);
    std::optional<Place> FindState(std::string_view state, int layer);
    void TakeTransitions();
    void ResetPose();
    void WritePose();
    void Call(const LayerPlayer::Due& due);

    Ref<AnimatorController> controller;
    Ref<AnimationClip> clip;

    Ref<AnimatorController> m_running;
    std::vector<float> m_parameters;
    std::vector<LayerPlayer> m_layers;
    std::vector<Binding> m_bindings;  ///< One for each target of the controller.
    Pose m_pose;
    std::vector<std::string> m_unknownParameters;

    DESCRIBE(Animator, (), controller, clip, speed, realTime, PlayState)
};

}  // namespace engine
