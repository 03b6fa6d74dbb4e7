/*
 * Reads clips of keyframed tracks and timed events, and samples one track at a time into a pose
 * offset. Length and looping are read before the rest, because keyframes take their period from
 * them and events are checked against the length. Tracks merge by target name into those the clip
 * already holds, which also lets one track be built as the mirror image of another.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/assets/Reflect.h"

namespace engine {

void AnimationClip::Sample(const Track& track, float seconds, PoseOffset& offset) const {
    // A looping clip wraps the shifted time: with length 1 and lead 0.25, second 0.9 becomes 0.15.
    // Without looping the time may run past the length.
    if (track.lead != 0) seconds = m_loops ? Repeat(seconds + track.lead, m_length) : seconds + track.lead;
    if (!track.move.IsEmpty()) offset.move = track.move.At(seconds);
    if (!track.turn.IsEmpty()) offset.turn = Euler(track.turn.At(seconds));
    if (!track.scale.IsEmpty()) offset.scale = track.scale.At(seconds);
    if (!track.active.IsEmpty()) offset.active = track.active.At(seconds).x;
}

void AnimationClip::Read(const Node& node, const Reader&) {
    node.AllowOnly({"length", "loop", "tracks", "events"});
    if (const Node* length = node.Find("length")) {
        m_length = length->AsFloat();
        if (m_length <= 0) length->Fail("a clip must last some time");
    }
    if (const Node* loop = node.Find("loop")) m_loops = loop->AsBool();
    if (const Node* events = node.Find("events")) ReadEvents(*events);
    if (const Node* tracks = node.Find("tracks")) {
        for (const Node& entry : tracks->Entries()) {
            Track track = ReadTrack(entry);
            // Erased after `ReadTrack`, so that a track may mirror the one it replaces. The new
            // track goes to the end of the list.
            std::erase_if(m_tracks, [&](const Track& inherited) { return inherited.target == track.target; });
            m_tracks.push_back(std::move(track));
        }
    }
}

AnimationClip::Track AnimationClip::ReadTrack(const Node& node) const {
    node.AllowOnly({"move", "turn", "scale", "active", "curve", "mirror", "lead"});
    const Node* mirror = node.Find("mirror");
    Track track = mirror ? Mirrored(*mirror) : Track();
    track.target = node.Key();
    // Adds to the lead copied from a mirrored track: 0.2 there and 0.1 here make 0.3.
    if (const Node* lead = node.Find("lead")) track.lead += lead->AsFloat();

    const Node* curve = node.Find("curve");
    const Interpolation interpolation = curve ? ReadValue<Interpolation>(*curve) : Interpolation::Smooth;
    const float period = m_loops ? m_length : 0;
    // Keys given here replace the mirrored ones and are not mirrored themselves.
    if (const Node* keys = node.Find("move")) track.move = Keyframes(*keys, interpolation, period);
    if (const Node* keys = node.Find("turn")) track.turn = Keyframes(*keys, interpolation, period);
    if (const Node* keys = node.Find("scale")) track.scale = Keyframes(*keys, interpolation, period);
    if (const Node* keys = node.Find("active")) track.active = Keyframes(*keys, Interpolation::Step, period);
    return track;
}

AnimationClip::Track AnimationClip::Mirrored(const Node& source) const {
    const auto found = std::ranges::find(m_tracks, source.AsText(), &Track::target);
    if (found == m_tracks.end()) source.Fail("no earlier track has this name");
    Track track = *found;
    // Reflection in the plane x = 0: a turn of (10, 20, 30) becomes (10, -20, -30). Scale,
    // activity and lead are copied as they are.
    track.move.Multiply({-1, 1, 1});
    track.turn.Multiply({1, -1, -1});
    return track;
}

void AnimationClip::ReadEvents(const Node& list) {
    // Unlike tracks, a list of events replaces the former one as a whole.
    m_events.clear();
    for (const Node& item : list.Items()) {
        item.AllowOnly({"time", "call", "with"});
        const float time = item.At("time").AsFloat();
        if (time < 0 || time > m_length) item.Fail("the event lies outside the clip");
        const Node* argument = item.Find("with");
        m_events.push_back({time, item.At("call").AsText(), argument ? *argument : Node()});
    }
    // Stable, so events at the same time keep the order in which they were listed.
    std::ranges::stable_sort(m_events, {}, &Cue::time);
}

}  // namespace engine
