/*
 * Drives the objects below the owner from a controller, wrapping a lone clip in a controller of
 * its own so that both run the same way. An update takes transitions, advances the layers, blends
 * their offsets into one pose, writes that pose and finally calls behaviours and events. Bindings,
 * pose entries and the controller's targets share one index. Empty layers mean that nothing has
 * started; empty bindings mean that the rest pose has yet to be captured.
 */
#include "engine/animation/Animator.h"

#include "engine/assets/Content.h"
#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/base/Time.h"

namespace engine {
namespace {

RunLocal<std::unordered_map<const AnimationClip*, Ref<AnimatorController>>> g_singleClipControllers;

Ref<AnimatorController> ControllerFor(AnimationClip& clip) {
    // The lookup inserts an empty entry for a new clip, which is filled at once. Animators that
    // play the same clip therefore share one controller.
    Ref<AnimatorController>& controller = (*g_singleClipControllers)[&clip];
    if (!controller) {
        controller = &static_cast<AnimatorController&>(Content::Adopt(std::make_unique<AnimatorController>(clip)));
    }
    return controller;
}

// "." is the animator's own object, a name with a slash is looked up as a path, and a plain name
// is sought among the descendants.
Ref<Object> FindTarget(Object& root, const std::string& name) {
    if (name == ".") return &root;
    return name.find('/') == std::string::npos ? root.FindDescendant(name) : root.Find(name);
}

}  // namespace

void Animator::SetController(Ref<AnimatorController> next) {
    // Restores the old targets to rest and empties the layers, without which `EnsureRunning` would
    // keep the former controller.
    Rebind();
    controller = next;
    clip = nullptr;
}

void Animator::SetClip(Ref<AnimationClip> next) {
    Rebind();
    controller = nullptr;
    clip = next;
}

bool Animator::EnsureRunning() {
    if (!m_layers.empty()) return true;
    // The clip wins if both are set. The choice is held in `m_running`, so a change to either
    // field has no effect until the layers are cleared.
    m_running = clip ? ControllerFor(*clip) : controller;
    if (!m_running) return false;

    m_parameters.clear();
    for (const auto& parameter : m_running->Parameters()) m_parameters.push_back(parameter.initial);
    for (int layer = 0; layer < std::ssize(m_running->Layers()); ++layer) m_layers.emplace_back(*m_running, layer);
    return true;
}

// Must run while the objects stand at rest, since what it reads becomes the base for later
// offsets. A missing object still gets a binding, to keep the indices in step; it borrows the
// owner's values, which `WritePose` then skips.
void Animator::Bind() {
    for (const AnimatorController::Target& target : m_running->Targets()) {
        const Ref<Object> object = FindTarget(Owner(), target.name);
        if (!object) Log::Warning("{}: there is no \"{}\" to animate", Owner().Path(), target.name);
        const Object& rest = object ? *object : Owner();
        m_bindings.push_back(
            {object, rest.LocalPosition(), rest.LocalRotation(), rest.LocalScale(), rest.IsActiveSelf()});
    }
}

// The rest pose is written before the bindings go, because they hold it.
void Animator::Rebind() {
    ResetPose();
    WritePose();
    m_bindings.clear();
    m_layers.clear();
}

void Animator::OnDisable() {
    // Disabling just the component keeps the states. The bindings stay in both cases: capturing
    // them again here would take a half-played pose for the rest pose.
    if (!Owner().IsActive()) m_layers.clear();
}

float* Animator::FindParameter(std::string_view name) {
    if (!EnsureRunning()) return nullptr;
    const int index = m_running->FindParameter(name);
    // Points into `m_parameters`, so it holds until `EnsureRunning` next refills that list.
    if (index != AnimatorController::kNone) return &m_parameters[index];
    if (std::ranges::find(m_unknownParameters, name) == m_unknownParameters.end()) {
        m_unknownParameters.emplace_back(name);
        Log::Warning("{}: the animator has no parameter \"{}\"", Owner().Path(), name);
    }
    return nullptr;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (float* parameter = FindParameter(name)) *parameter = value;
}

void Animator::SetFloat(std::string_view name, float value, float dampSeconds, float deltaTime) {
    // The step depends on the frame's length: with 0.1 damping and a delta of 0.1 it covers 0.1 /
    // 0.2, half of the remaining way.
    SetFloat(name, dampSeconds > 0 ? Lerp(GetFloat(name), value, deltaTime / (dampSeconds + deltaTime)) : value);
}

float Animator::GetFloat(std::string_view name) {
    const float* parameter = FindParameter(name);
    return parameter ? *parameter : 0;
}

std::optional<Animator::Place> Animator::FindState(std::string_view state, int layer) {
    if (!EnsureRunning()) return std::nullopt;
    for (int index = 0; index < std::ssize(m_layers); ++index) {
        if (layer != kAnyLayer && layer != index) continue;
        const int found = m_running->Layers()[index].FindState(state);
        if (found != AnimatorController::kNone) return Place{&m_layers[index], found};
    }
    Log::Error("{}: the animator has no state \"{}\"", Owner().Path(), state);
    return std::nullopt;
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) {
    if (const auto place = FindState(state, layer)) place->layer->Begin(place->state, seconds);
}

void Animator::CrossFadeNormalized(std::string_view state, float share, int layer) {
    if (const auto place = FindState(state, layer)) {
        // A share of 0.25 in a state 2 seconds long gives a fade of 0.5 seconds.
        place->layer->Begin(place->state, share * place->layer->Current().length);
    }
}

StateInfo Animator::CurrentState(int layer) {
    return EnsureRunning() && layer >= 0 && layer < std::ssize(m_layers) ? m_layers[layer].Current() : StateInfo();
}

StateInfo Animator::NextState(int layer) {
    return EnsureRunning() && layer >= 0 && layer < std::ssize(m_layers) ? m_layers[layer].Next() : StateInfo();
}

void Animator::LateUpdate() {
    Advance(speed * (realTime ? Time::RealDelta() : Time::Delta()));
}

void Animator::Advance(float seconds) {
    if (!EnsureRunning()) return;
    if (m_bindings.empty()) Bind();
    // Taken before the layers advance, so a state entered now shows in this update's pose.
    TakeTransitions();

    LayerPlayer::Due due;
    ResetPose();
    float weight = 1;
    for (LayerPlayer& layer : m_layers) {
        layer.Advance(seconds, m_parameters, due);
        layer.Apply(m_pose, weight);
        // A layer's solo share dims the layers after it: 0.25 leaves them 0.75, and a further 0.5
        // leaves 0.375.
        weight *= 1 - layer.Solo();
    }
    WritePose();
    // Comes last because the calls may rebind this animator, and by now the pose and layers are no
    // longer needed here.
    Call(due);
}

void Animator::TakeTransitions() {
    // Every layer sees a trigger before it is spent.
    std::vector<int> spent;
    for (LayerPlayer& layer : m_layers) {
        const AnimatorController::Transition* taken = layer.TakeTransition(m_parameters);
        if (!taken) continue;
        for (const auto& condition : taken->conditions) {
            if (m_running->Parameters()[condition.parameter].isTrigger) spent.push_back(condition.parameter);
        }
    }
    // A trigger used by two layers is listed twice, which does no harm as it is merely zeroed
    // again.
    for (const int trigger : spent) m_parameters[trigger] = 0;
}

void Animator::ResetPose() {
    m_pose.clear();
    // Activity has no neutral offset, so it starts from the rest value; the other parts keep their
    // defaults.
    for (const Binding& rest : m_bindings) m_pose.push_back({.active = rest.active ? 1.0f : 0.0f});
}

void Animator::WritePose() {
    // By index, because whatever `SetActive` wakes may swap the controller.
    for (std::size_t i = 0; i < m_bindings.size(); ++i) {
        const Binding& rest = m_bindings[i];
        Object* object = rest.object;
        if (!object) continue;
        const AnimatorController::Target& target = m_running->Targets()[i];
        const PoseOffset& offset = m_pose[i];
        if (target.moves) object->SetLocalPosition(rest.position + offset.move);
        if (target.turns) object->SetLocalRotation(rest.rotation * offset.turn);
        if (target.scales) object->SetLocalScale(rest.scale * offset.scale);
        // Last in the pass, since the references above may not outlive what it wakes. If that
        // clears the bindings, the loop's size check ends it.
        if (target.activates) object->SetActive(offset.active >= 0.5f);
    }
}

void Animator::Call(const LayerPlayer::Due& due) {
    for (const auto& visit : due.visits) {
        const auto hook = visit.enters ? &StateBehaviour::OnStateEnter : &StateBehaviour::OnStateUpdate;
        Guarded([&] { (*visit.behaviour.*hook)(*this, visit.state); });
    }
    // Nobody need listen: look-alikes on the screens play the same clips as the figure they copy.
    for (const AnimationClip::Cue* event : due.events) Guarded([&] { Send(Owner(), event->method, event->argument); });
}

}  // namespace engine
