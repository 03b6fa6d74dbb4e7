/*
 * Plays one layer of an animator controller as a current state and, during a fade, a next one.
 * TakeTransition or Begin picks the state, Advance moves time on and lists the events and
 * behaviour visits that are due, and Apply samples the clips and lays the result over the layers
 * below. While a fade runs, the next state leads: transitions, events and visits go by it. Time in
 * a state is counted in passes rather than seconds, so clips of different lengths stay in step
 * when blended.
 */
#include "engine/animation/LayerPlayer.h"

#include "engine/assets/Codec.h"

namespace engine {
namespace {

using State = AnimatorController::State;
using Motion = AnimatorController::Motion;
constexpr int kNone = AnimatorController::kNone;

/// Each motion loses weight as the point travels from it towards any other.
void Weigh(const State& state, Vec2 point, std::vector<float>& weights) {
    float total = 0;
    for (std::size_t i = 0; i < state.motions.size(); ++i) {
        const Vec2 at = state.motions[i].at;
        weights[i] = 1;
        for (const Motion& other : state.motions) {
            const Vec2 way = other.at - at;
            if (way == Vec2(0)) continue;
            // With motions at 0 and 1 and the point at 0.25, the weights are 0.75 and 0.25.
            weights[i] = std::min(weights[i], Clamp01(1 - glm::dot(point - at, way) / SqrLength(way)));
        }
        total += weights[i];
    }
    // The motion nearest the point keeps at least one half, so the total is never zero.
    for (float& weight : weights) weight /= total;
}

// Bones that the clip has no track for keep what the pose already holds, so callers fill it first.
void SampleMotion(const Motion& motion, double passes, Pose& pose) {
    const AnimationClip& clip = *motion.clip;
    const float seconds = static_cast<float>(clip.PhaseAfter(passes)) * clip.Length();
    for (std::size_t i = 0; i < motion.targets.size(); ++i) {
        if (motion.targets[i] != kNone) clip.Sample(clip.Tracks()[i], seconds, pose[motion.targets[i]]);
    }
}

void MixInto(Pose& pose, const Pose& other, float share) {
    for (std::size_t i = 0; i < pose.size(); ++i) pose[i] = Mix(pose[i], other[i], share);
}

}  // namespace

// Start reads m_layer, so m_current must stay declared after it. The controller is only pointed to
// and must outlive the player, while behaviours are cloned, so that each player has its own.
LayerPlayer::LayerPlayer(const AnimatorController& controller, int index)
    : m_controller(&controller), m_layer(&controller.Layers()[index]), m_index(index), m_current(Start(0)) {
    for (const State& state : m_layer->states) {
        auto& copies = m_behaviours.emplace_back();
        for (const auto& behaviour : state.behaviours) {
            if (behaviour) copies.emplace_back(static_cast<StateBehaviour*>(ClonePolymorphic(*behaviour).release()));
        }
    }
}

// The weight of 1 is final for a state with a single motion, as Run weighs only two or more. A
// state without motions keeps the default pass of one second.
LayerPlayer::Playback LayerPlayer::Start(int state) const {
    const std::vector<Motion>& motions = m_layer->states[state].motions;
    Playback playback{.state = state, .weights = std::vector<float>(motions.size(), 1)};
    if (!motions.empty()) playback.length = motions.front().clip->Length();
    return playback;
}

StateInfo LayerPlayer::Describe(const Playback& playback) const {
    return {StateOf(playback).name, m_index, static_cast<float>(playback.passes), playback.length};
}

void LayerPlayer::Begin(int state, float fade) {
    if (fade <= 0) {
        m_current = Start(state);
        m_next.reset();
        m_interrupted.clear();
        return;
    }
    if (m_next && m_next->state == state) return;
    // m_shown is the mix from the last Apply. It is frozen as the new starting pose, because only
    // two states are tracked and a third can't join the mix.
    if (m_next) m_interrupted = m_shown;
    m_next = Start(state);
    m_fadeTime = 0;
    m_fadeLength = fade;
}

// The first open transition in the layer's order wins. Parameters are read-only here, so a trigger
// is still set afterwards.
const AnimatorController::Transition* LayerPlayer::TakeTransition(Parameters parameters) {
    for (const auto& transition : m_layer->transitions) {
        if (!IsOpen(transition, parameters)) continue;
        Begin(transition.to, transition.fade);
        return &transition;
    }
    return nullptr;
}

bool LayerPlayer::IsOpen(const AnimatorController::Transition& transition, Parameters parameters) const {
    const Playback& leading = m_next ? *m_next : m_current;
    if (transition.from != kNone && transition.from != leading.state) return false;
    if (transition.after && leading.passes < *transition.after) return false;

    bool isTriggered = false;
    for (const auto& condition : transition.conditions) {
        const float value = parameters[condition.parameter];
        // Equality closes both kinds: with a threshold of 0.5, a value of exactly 0.5 is neither
        // above nor below.
        if (condition.above ? value <= condition.threshold : value >= condition.threshold) return false;
        isTriggered |= m_controller->Parameters()[condition.parameter].isTrigger;
    }
    // A lasting condition would otherwise restart its state in every frame.
    return transition.from != kNone || transition.to != leading.state || isTriggered;
}

void LayerPlayer::Advance(float seconds, Parameters parameters, Due& due) {
    Playback& leading = m_next ? *m_next : m_current;
    const double before = leading.passes;
    Run(leading, seconds, parameters);
    ListEvents(leading, before, due);
    for (const auto& behaviour : m_behaviours[leading.state]) {
        due.visits.push_back({behaviour, Describe(leading), !leading.hasEntered});
    }
    // Set only now, since ListEvents and the visits above read it to recognise the first update.
    leading.hasEntered = true;
    if (!m_next) return;

    // The state being left keeps moving, but reports no events and no visits.
    Run(m_current, seconds, parameters);
    m_fadeTime += seconds;
    if (m_fadeTime < m_fadeLength) return;
    m_current = std::move(*m_next);
    m_next.reset();
    m_interrupted.clear();
}

void LayerPlayer::Run(Playback& playback, float seconds, Parameters parameters) const {
    const State& state = StateOf(playback);
    const auto read = [&](int parameter, float absent) { return parameter == kNone ? absent : parameters[parameter]; };
    if (state.motions.size() > 1) {
        Weigh(state, {read(state.blendX, 0), read(state.blendY, 0)}, playback.weights);
        // Rates are blended rather than lengths, or a trace of a long idle would slow a run to a crawl.
        float rate = 0;
        for (std::size_t i = 0; i < state.motions.size(); ++i) {
            rate += playback.weights[i] / state.motions[i].clip->Length();
        }
        // Equal weights on clips of 1 and 4 seconds give a rate of 0.625, so a pass takes 1.6
        // seconds.
        playback.length = 1 / rate;
    }
    // A negative speed counts as 0, so passes never fall and ListEvents can rely on a forward
    // range.
    playback.passes += std::max(seconds * state.speed * read(state.speedParameter, 1), 0.0f) / playback.length;
}

void LayerPlayer::ListEvents(const Playback& playback, double from, Due& due) const {
    if (playback.weights.empty()) return;
    // Only the motion with the most weight reports events; on a tie it is the first.
    const auto heaviest = std::ranges::max_element(playback.weights) - playback.weights.begin();
    const AnimationClip& clip = *StateOf(playback).motions[heaviest].clip;
    const double lastPass = clip.Loops() ? std::floor(playback.passes) : 0;
    for (double pass = clip.Loops() ? std::floor(from) : 0; pass <= lastPass; ++pass) {
        for (const AnimationClip::Cue& event : clip.Events()) {
            const double moment = pass + event.time / clip.Length();
            // The start of the range is left out and its end included, so a moment where two
            // updates meet is listed once. The first update also takes events at time 0. From 0.4
            // to 1.6 passes, an event halfway through a looping clip is due twice, at 0.5 and 1.5.
            if ((moment > from || !playback.hasEntered) && moment <= playback.passes) due.events.push_back(&event);
        }
    }
}

void LayerPlayer::Sample(const Playback& playback, const Pose& below, Pose& pose) {
    pose = below;
    float total = 0;
    for (std::size_t i = 0; i < playback.weights.size(); ++i) {
        const float weight = playback.weights[i];
        if (weight <= 0) continue;
        const Motion& motion = StateOf(playback).motions[i];
        if (total == 0) {
            SampleMotion(motion, playback.passes, pose);
        } else {
            m_blended = below;
            SampleMotion(motion, playback.passes, m_blended);
            // A running average: weights of 0.2, 0.3 and 0.5 mix in the second at 0.6 and the
            // third at 0.5, which leaves each its own share.
            MixInto(pose, m_blended, weight / (total + weight));
        }
        total += weight;
    }
}

void LayerPlayer::Apply(Pose& pose, float weight) {
    if (m_interrupted.empty()) {
        Sample(m_current, pose, m_shown);
    } else {
        m_shown = m_interrupted;
    }
    if (m_next) {
        Sample(*m_next, pose, m_arriving);
        MixInto(m_shown, m_arriving, FadeShare());
    }
    // The layer's weight goes into the result but not into m_shown, which Begin may freeze and a
    // later Apply weighs again.
    if (weight < 1) {
        MixInto(pose, m_shown, weight);
    } else {
        pose = m_shown;
    }
}

float LayerPlayer::Solo() const {
    // A quarter of the way from a solo state to one that isn't, the answer is 0.75.
    const float now = StateOf(m_current).solo ? 1 : 0;
    return Lerp(now, m_next && StateOf(*m_next).solo ? 1.0f : 0.0f, FadeShare());
}

}  // namespace engine
