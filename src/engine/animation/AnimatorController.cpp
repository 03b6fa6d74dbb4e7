/*
 * Reads a layered state machine from content, or builds one around a single clip, and resolves its
 * names to indices. Parameters are read before layers, and a layer's states before its
 * transitions, because the later parts look up the earlier ones. Reading over existing content
 * merges parameters, layers and states by name. At the end the clips' tracks are gathered into one
 * list of targets, which lets animators bind each object once.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/assets/Reflect.h"

namespace engine {
namespace {

// Halfway between the 0 and 1 that flags and triggers hold.
constexpr float kFlagThreshold = 0.5f;

// The projection picks the member to compare with the name. The first match counts, and `kNone`
// stands for no match.
template <class List, class Projection = std::identity>
int IndexOf(const List& list, std::string_view name, Projection projection = {}) {
    const auto found = std::ranges::find(list, name, projection);
    return found == list.end() ? AnimatorController::kNone : static_cast<int>(found - list.begin());
}

/// A later definition takes the place of the one that came from `base`.
template <class Named>
void Define(std::vector<Named>& list, Named item) {
    // Replacing in place keeps the item's index, so transitions, blends and conditions that hold
    // it still refer to the same name.
    const auto found = std::ranges::find(list, item.name, &Named::name);
    if (found == list.end()) {
        list.push_back(std::move(item));
    } else {
        *found = std::move(item);
    }
}

int RequireState(const AnimatorController::Layer& layer, const Node& name) {
    const int state = layer.FindState(name.AsText());
    if (state == AnimatorController::kNone) name.Fail("the layer has no such state");
    return state;
}

AnimatorController::Motion ReadMotion(const Node& clipNode, const Reader& reader) {
    const auto clip = ReadValue<Ref<AnimationClip>>(clipNode, reader);
    if (!clip) clipNode.Fail("expected a clip");
    return {clip};
}

}  // namespace

int AnimatorController::Layer::FindState(std::string_view name) const {
    return IndexOf(states, name, &State::name);
}

// `Read` isn't involved here, so the targets have to be listed at once. With no parameters or
// transitions, the one state stays.
AnimatorController::AnimatorController(AnimationClip& clip) {
    m_layers.emplace_back().states.push_back({clip.Name(), {{&clip}}});
    ListTargets();
}

int AnimatorController::FindParameter(std::string_view name) const {
    return IndexOf(m_parameters, name, &Parameter::name);
}

void AnimatorController::Read(const Node& node, const Reader& reader) {
    node.AllowOnly({"parameters", "layers"});
    if (const Node* parameters = node.Find("parameters")) {
        for (const Node& entry : parameters->Entries()) ReadParameter(entry);
    }
    if (const Node* layers = node.Find("layers")) {
        for (const Node& entry : layers->Entries()) ReadLayer(entry, reader);
    }
    // Last, because it needs the final masks and clips of all layers, including those that were
    // there before this read.
    ListTargets();
}

void AnimatorController::ReadParameter(const Node& node) {
    Parameter parameter{node.Key()};
    // So 1.5 starts at 1.5, `trigger` starts at 0 and is marked as a trigger, and `true` starts at
    // 1.
    if (node.IsNumeric()) {
        parameter.initial = node.AsFloat();
    } else if (node.AsText() == "trigger") {
        parameter.isTrigger = true;
    } else {
        parameter.initial = node.AsBool() ? 1 : 0;
    }
    Define(m_parameters, std::move(parameter));
}

void AnimatorController::ReadLayer(const Node& node, const Reader& reader) {
    node.AllowOnly({"mask", "states", "transitions"});
    // `m_layerNames` and `m_layers` grow together, so a position in one is valid in the other. A
    // known name reopens its layer.
    if (IndexOf(m_layerNames, node.Key()) == kNone) {
        m_layerNames.push_back(node.Key());
        m_layers.emplace_back();
    }
    // Fetched after the layer may have been added, since growing the vector could leave an earlier
    // reference dangling.
    Layer& layer = m_layers[IndexOf(m_layerNames, node.Key())];
    if (const Node* mask = node.Find("mask")) ReadValue(layer.mask, *mask);
    if (const Node* states = node.Find("states")) {
        for (const Node& entry : states->Entries()) Define(layer.states, ReadState(entry, reader));
    }
    if (layer.states.empty()) node.Fail("a layer needs a state");
    if (const Node* transitions = node.Find("transitions")) {
        // Transitions have no names to merge by, so a new list replaces the old one. Without a
        // list the old ones stay, and their state indices still hold.
        layer.transitions.clear();
        for (const Node& item : transitions->Items()) layer.transitions.push_back(ReadTransition(item, layer));
    }
}

AnimatorController::State AnimatorController::ReadState(const Node& node, const Reader& reader) const {
    State state{node.Key()};
    // A bare value is short for a map with just `clip`.
    if (node.IsScalar()) state.motions.push_back(ReadMotion(node, reader));
    if (!node.IsMap()) return state;

    node.AllowOnly({"clip", "blend", "x", "y", "speed", "speedBy", "solo", "behaviours"});
    if (const Node* clip = node.Find("clip")) {
        state.motions.push_back(ReadMotion(*clip, reader));
    } else if (const Node* blend = node.Find("blend")) {
        // `blend` is looked at when there is no `clip`, and then needs `x`. The axes are read
        // before the items because `blendY` decides the form of `at`.
        state.blendX = RequireParameter(node.At("x").AsText(), node.At("x"));
        if (const Node* y = node.Find("y")) state.blendY = RequireParameter(y->AsText(), *y);
        for (const Node& item : blend->Items()) {
            item.AllowOnly({"clip", "at"});
            Motion motion = ReadMotion(item.At("clip"), reader);
            // With one axis `at` is a number, so 2 becomes (2, 0); with two it is a pair.
            motion.at = state.blendY == kNone ? Vec2(item.At("at").AsFloat(), 0) : ReadValue<Vec2>(item.At("at"));
            state.motions.push_back(std::move(motion));
        }
    }
    if (const Node* speed = node.Find("speed")) state.speed = speed->AsFloat();
    if (const Node* name = node.Find("speedBy")) state.speedParameter = RequireParameter(name->AsText(), *name);
    if (const Node* solo = node.Find("solo")) state.solo = solo->AsBool();
    if (const Node* behaviours = node.Find("behaviours")) ReadValue(state.behaviours, *behaviours, reader);
    return state;
}

AnimatorController::Transition AnimatorController::ReadTransition(const Node& node, const Layer& layer) const {
    node.AllowOnly({"from", "to", "when", "after", "fade"});
    Transition transition;
    transition.to = RequireState(layer, node.At("to"));
    if (const Node* from = node.Find("from")) transition.from = RequireState(layer, *from);
    if (const Node* after = node.Find("after")) transition.after = after->AsFloat();
    if (const Node* fade = node.Find("fade")) transition.fade = fade->AsFloat();
    if (const Node* when = node.Find("when")) {
        // A single condition is wrapped in a list, so both forms take the same path.
        for (const Node& item : when->IsList() ? when->Items() : std::vector<Node>{*when}) {
            transition.conditions.push_back(ReadCondition(item));
        }
    }
    // With neither, nothing would say when to leave the state.
    if (transition.conditions.empty() && !transition.after) node.Fail("a transition needs `when` or `after`");
    return transition;
}

AnimatorController::Condition AnimatorController::ReadCondition(const Node& node) const {
    constexpr std::string_view kNot = "not ";
    const std::string& text = node.AsText();
    // "not Armed" becomes `Armed` with `above` false, so it asks for a value under 0.5.
    if (text.starts_with(kNot)) return {RequireParameter(text.substr(kNot.size()), node), false, kFlagThreshold};

    const std::size_t nameEnd = text.find(' ');
    // Without a space `nameEnd` is `npos`, and the whole text is the name. "Speed>2" is thus
    // looked up as a parameter called that.
    const int parameter = RequireParameter(text.substr(0, nameEnd), node);
    if (nameEnd == std::string::npos) return {parameter, true, kFlagThreshold};

    // In "Speed > 2.5" the name ends at 5, the comparison is " > " and the number starts at 8. The
    // spaces are part of the match.
    const std::string comparison = text.substr(nameEnd, 3);
    // Skips the comparison's real size, not 3: for "Speed " that is 1, so the rest is empty and
    // fails below, where skipping 3 would throw out of range.
    const Node threshold = Node::Text(text.substr(nameEnd + comparison.size()));
    if ((comparison != " > " && comparison != " < ") || !threshold.IsNumeric()) {
        node.Fail("expected `Name`, `not Name`, `Name > number` or `Name < number`");
    }
    return {parameter, comparison == " > ", threshold.AsFloat()};
}

int AnimatorController::RequireParameter(std::string_view name, const Node& origin) const {
    const int parameter = FindParameter(name);
    if (parameter == kNone) origin.Fail("the controller has no such parameter");
    return parameter;
}

// Rebuilt from nothing, because a replaced clip or mask can change the order of targets.
// `motion.targets` runs parallel to the clip's tracks: if the mask holds just `Arm`, the tracks
// `Arm` and `Leg` give 0 and `kNone`.
void AnimatorController::ListTargets() {
    m_targets.clear();
    for (Layer& layer : m_layers) {
        for (State& state : layer.states) {
            for (Motion& motion : state.motions) {
                motion.targets.clear();
                for (const AnimationClip::Track& track : motion.clip->Tracks()) {
                    // An empty mask lets every track through.
                    const bool passes = layer.mask.empty() || IndexOf(layer.mask, track.target) != kNone;
                    motion.targets.push_back(passes ? AddTarget(track) : kNone);
                }
            }
        }
    }
}

int AnimatorController::AddTarget(const AnimationClip::Track& track) {
    if (IndexOf(m_targets, track.target, &Target::name) == kNone) m_targets.push_back({track.target});
    // Searched again so that new and known names yield their index the same way.
    const int index = IndexOf(m_targets, track.target, &Target::name);
    Target& target = m_targets[index];
    // Gathered over the clips with `|=`: one clip that moves the object is enough for the animator
    // to write its position in all states.
    target.moves |= !track.move.IsEmpty();
    target.turns |= !track.turn.IsEmpty();
    target.scales |= !track.scale.IsEmpty();
    target.activates |= !track.active.IsEmpty();
    return index;
}

}  // namespace engine
