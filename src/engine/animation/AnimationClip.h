#pragma once

#include <string>
#include <vector>

#include "engine/animation/Keyframes.h"
#include "engine/animation/PoseOffset.h"
#include "engine/assets/Asset.h"
#include "engine/assets/TypeInfo.h"

namespace engine {

/// Keyframes on named bones or child objects, and events on the way. docs/content/animation.md gives the format.
class AnimationClip : public Asset {
public:
    struct Track {
        std::string target;
        Keyframes move{}, turn{}, scale{}, active{};
        float lead = 0;  ///< Seconds by which it runs ahead of the clip.
    };
    /// Calls a described method of the components beside the animator.
    struct Cue {
        float time;
        std::string method;
        Node argument;
    };

    /// Seconds; above zero.
    float Length() const { return m_length; }
    bool Loops() const { return m_loops; }
    /// How far through the clip it stands after so many passes, from 0 to 1.
    double PhaseAfter(double passes) const { return m_loops ? passes - std::floor(passes) : std::min(passes, 1.0); }
    const std::vector<Track>& Tracks() const { return m_tracks; }
    /// In order of time.
    const std::vector<Cue>& Events() const { return m_events; }

    /// Overwrites those parts of `offset` that the track has keys for. `seconds` runs from 0 to the length.
    void Sample(const Track& track, float seconds, PoseOffset& offset) const;

    void Read(const Node& node, const Reader& reader);

private:
    Track ReadTrack(const Node& node) const;
    Track Mirrored(const Node& source) const;
    void ReadEvents(const Node& list);

    float m_length = 1;
    bool m_loops = false;
    std::vector<Track> m_tracks;
    std::vector<Cue> m_events;
};

}  // namespace engine
