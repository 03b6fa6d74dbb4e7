/*
 * Forwards the public sound calls to the run's `Mixer` and keeps no state here. A `SoundHandle`
 * holds just a voice's id and looks the voice up at each call, so one that has ended is simply not
 * found. The `Play` functions describe the wanted `Voice`, and `Mixer::Start` decides whether it
 * plays. Settings changed through a handle are written to the voice and reach the device in
 * `Update`.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/base/Time.h"
#include "engine/scene/Object.h"

namespace engine {

bool SoundHandle::IsPlaying() const {
    return Mixer::Current().Find(m_voice) != nullptr;
}

float SoundHandle::Pitch() const {
    const Voice* voice = Mixer::Current().Find(m_voice);
    return voice ? voice->pitch : 1;
}

void SoundHandle::SetPitch(float pitch) const {
    // Replaces the whole pitch, jitter included. To keep the jitter, set a multiple of `Pitch()`.
    if (Voice* voice = Mixer::Current().Find(m_voice)) voice->pitch = pitch;
}

void SoundHandle::SetVolume(float volume) const {
    if (Voice* voice = Mixer::Current().Find(m_voice)) voice->volume = volume;
}

void SoundHandle::SetLooping(bool loop) const {
    if (Voice* voice = Mixer::Current().Find(m_voice)) voice->loop = loop;
}

void SoundHandle::Stop() const {
    // A handle that never started holds 0, which matches no voice because ids begin at 1.
    Mixer::Current().StopIf([this](const Voice& voice) { return voice.id == m_voice; });
}

void SoundHandle::FadeOut(float seconds) const {
    // Zero would divide by zero below, and a negative time would make the sound grow louder.
    if (seconds <= 0) return Stop();
    // `fade` starts at 1 and loses this much a second: 2 seconds give a rate of 0.5.
    if (Voice* voice = Mixer::Current().Find(m_voice)) voice->fadeRate = 1 / seconds;
}

namespace Audio {

SoundHandle Play(std::string_view group, float volume, float pitch) {
    return SoundHandle(Mixer::Current().Start(group, {.volume = volume, .pitch = pitch}));
}

SoundHandle PlayAt(std::string_view group, Vec3 position, float volume, float pitch) {
    return SoundHandle(Mixer::Current().Start(group, {.volume = volume, .pitch = pitch, .position = position}));
}

SoundHandle PlayOn(std::string_view group, Object& object, float volume, float pitch) {
    // The position is set as well as the object, so that the voice has a place from the start;
    // `Mixer::Update` then refreshes it while the object exists.
    const Voice wanted{.volume = volume, .pitch = pitch, .position = object.Position(), .followed = &object};
    return SoundHandle(Mixer::Current().Start(group, wanted));
}

void StopAll(std::string_view group) {
    Mixer::Current().StopIf([&](const Voice& voice) { return voice.group->name == group; });
}

void StopAllOn(const Object& object) {
    Mixer::Current().StopIf([&](const Voice& voice) { return voice.followed.Get() == &object; });
}

bool Exists(std::string_view group) {
    return Mixer::Current().Library().contains(group);
}

std::vector<std::string> Groups() {
    std::vector<std::string> names;
    for (const auto& [name, group] : Mixer::Current().Library()) names.push_back(name);
    return names;
}

int PlayingCount(std::string_view group) {
    return Mixer::Current().Count(group);
}

float MasterVolume() {
    return Mixer::Current().masterVolume;
}

void SetMasterVolume(float volume) {
    Mixer::Current().masterVolume = Clamp01(volume);
}

bool OpenDevice() {
    // `Connect` keeps a device that is already there, so whichever of the two kinds opens first
    // serves the rest of the run.
    return Mixer::Current().Connect(SoundDevice::OpenDefault);
}

bool OpenLoopback() {
    return Mixer::Current().Connect(SoundDevice::OpenLoopback);
}

std::vector<float> Capture(float seconds) {
    SoundDevice* device = Mixer::Current().Device();
    return device ? device->Capture(seconds) : std::vector<float>();
}

void SetPaused(bool paused) {
    // Only the device is paused; the mixer's voices stay in its list.
    if (SoundDevice* device = Mixer::Current().Device()) device->SetPaused(paused);
}

void Update() {
    Mixer::Current().Update(Time::RealDelta());
}

}  // namespace Audio
}  // namespace engine
