#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateBehaviour.h"

namespace engine {

/// A state machine over clips, shared by the animators that run it. docs/content/animation.md gives the format.
/// Its parts refer to one another by index.
class AnimatorController : public Asset {
public:
    static constexpr int kNone = -1;

    struct Parameter {
        std::string name;
        float initial = 0;  ///< Flags and triggers are 0 or 1.
        bool isTrigger = false;
    };
    struct Motion {
        Ref<AnimationClip> clip;
        Vec2 at{0};                  ///< The values of the blend parameters at which it plays alone.
        std::vector<int> targets{};  ///< For each track of the clip; none where the layer's mask leaves it out.
    };
    struct State {
        std::string name;
        std::vector<Motion> motions{};
        int blendX = kNone, blendY = kNone;
        float speed = 1;
        int speedParameter = kNone;
        bool solo = false;
        std::vector<std::unique_ptr<StateBehaviour>> behaviours{};
    };
    struct Condition {
        int parameter;
        bool above;
        float threshold;
    };
    struct Transition {
        int from = kNone;  ///< None: any state.
        int to = 0;
        std::vector<Condition> conditions;
        std::optional<float> after;  ///< Normalised time.
        float fade = 0.15f;          ///< Seconds.
    };
    struct Layer {
        std::vector<State> states;  ///< It begins in the first.
        std::vector<Transition> transitions;
        std::vector<std::string> mask;

        int FindState(std::string_view name) const;
    };
    /// An object that some clip animates, and in which ways.
    struct Target {
        std::string name;
        bool moves = false, turns = false, scales = false, activates = false;
    };

    AnimatorController() = default;
    /// One state, named like its clip.
    explicit AnimatorController(AnimationClip& clip);

    const std::vector<Parameter>& Parameters() const { return m_parameters; }
    const std::vector<Layer>& Layers() const { return m_layers; }
    const std::vector<Target>& Targets() const { return m_targets; }
    int FindParameter(std::string_view name) const;

    void Read(const Node& node, const Reader& reader);

private:
    void ReadParameter(const Node& node);
    void ReadLayer(const Node& node, const Reader& reader);
    State ReadState(const Node& node, const Reader& reader) const;
    Transition ReadTransition(const Node& node, const Layer& layer) const;
    Condition ReadCondition(const Node& node) const;
    int RequireParameter(std::string_view name, const Node& origin) const;
    void ListTargets();
    int AddTarget(const AnimationClip::Track& track);

    std::vector<Parameter> m_parameters;
    std::vector<std::string> m_layerNames;
    std::vector<Layer> m_layers;
    std::vector<Target> m_targets;
};

}  // namespace engine
