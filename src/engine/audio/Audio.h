#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Object;

/// One playing of a sound. It may be dropped, and does nothing once the sound is over or if it never started.
class SoundHandle {
public:
    SoundHandle() = default;
    explicit SoundHandle(std::uint64_t voice) : m_voice(voice) {}

    bool IsPlaying() const;
    /// Includes the group's jitter; 1 when not playing.
    float Pitch() const;
    void SetPitch(float pitch) const;
    /// A factor on the group's volume.
    void SetVolume(float volume) const;
    /// Overrides the group's `loop`.
    void SetLooping(bool loop) const;
    void Stop() const;
    /// Stops after fading for so many real seconds.
    void FadeOut(float seconds) const;

private:
    std::uint64_t m_voice = 0;
};

/// Plays the sound groups of assets/sounds by name, on real time. An empty name plays nothing; an unknown one is
/// logged as an error. A group that is asked for again within its gap is skipped, and one at its limit of voices
/// gives up its oldest. Without a device all of that still holds, but nothing is synthesised.
namespace Audio {

SoundHandle Play(std::string_view group, float volume = 1, float pitch = 1);
/// Heard from a place, by the first `SoundListener`.
SoundHandle PlayAt(std::string_view group, Vec3 position, float volume = 1, float pitch = 1);
/// Follows an object. A loop ends when the object is deactivated.
SoundHandle PlayOn(std::string_view group, Object& object, float volume = 1, float pitch = 1);
void StopAll(std::string_view group);
void StopAllOn(const Object& object);

bool Exists(std::string_view group);
/// Sorted. Reading them checks every recipe.
std::vector<std::string> Groups();
int PlayingCount(std::string_view group);

float MasterVolume();
void SetMasterVolume(float volume);

/// Sends the rest of this run's sound to the default device; answers false, and stays silent, if there is none.
bool OpenDevice();
/// Sends it to memory instead, from where `Capture` takes the next stretch as pairs of left and right samples.
bool OpenLoopback();
std::vector<float> Capture(float seconds);

/// The runtime's call, at the end of each frame.
void Update();
/// The runtime's call: a game in the background is silent.
void SetPaused(bool paused);

}  // namespace Audio
}  // namespace engine
