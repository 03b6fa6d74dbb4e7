/*
 * Plays mono clips through OpenAL, on the default output or on a loopback device that renders only
 * when asked. Both ways of opening meet in one function that makes the context current, which the
 * later calls rely on. Clips are buffers kept until the device goes, while channels are sources
 * that the caller starts, adjusts and stops.
 */
#include "engine/audio/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/Synthesiser.h"

namespace engine {
namespace {

constexpr float kMinPitch = 0.05f;
constexpr int kStereo = 2;

}  // namespace

struct SoundDevice::Native {
    ALCdevice* device = nullptr;
    bool isLoopback = false;
    ALCcontext* context = nullptr;

    // Runs after a half-failed opening too, hence the checks. The context must stop being current
    // before it is destroyed, and must be gone before its device closes.
    ~Native() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }
};

std::unique_ptr<SoundDevice> SoundDevice::OpenDefault() {
    auto native = std::make_unique<Native>();
    native->device = alcOpenDevice(nullptr);
    return Open(std::move(native), {});
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback() {
    auto native = std::make_unique<Native>();
    native->device = alcLoopbackOpenDeviceSOFT(nullptr);
    native->isLoopback = true;
    return Open(std::move(native), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                    ALC_FREQUENCY, kSampleRate});
}

std::unique_ptr<SoundDevice> SoundDevice::Open(std::unique_ptr<Native> native, std::vector<int> attributes) {
    if (!native->device) return nullptr;
    // The 0 ends the attribute list, so anything new has to go before it.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    native->context = alcCreateContext(native->device, attributes.data());
    if (!native->context || !alcMakeContextCurrent(native->context)) return nullptr;
    alDistanceModel(AL_NONE);  // the mixer works out loudness itself
    // The constructor is private, out of reach of `std::make_unique`.
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(native)));
}

SoundDevice::SoundDevice(std::unique_ptr<Native> native) : m_native(std::move(native)) {}

SoundDevice::~SoundDevice() {
    // This body runs before `m_native` is destroyed, so the context still exists for the call.
    alDeleteBuffers(static_cast<ALsizei>(m_clips.size()), m_clips.data());
}

unsigned SoundDevice::AddClip(std::span<const float> samples) {
    ALuint clip = 0;
    alGenBuffers(1, &clip);
    alBufferData(clip, AL_FORMAT_MONO_FLOAT32, samples.data(), static_cast<ALsizei>(samples.size_bytes()), kSampleRate);
    return m_clips.emplace_back(clip);
}

unsigned SoundDevice::Start(unsigned clip, const Settings& settings) {
    ALuint channel = 0;
    alGenSources(1, &channel);
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(clip));
    // Positions count from the listener, so a zero direction sits at the ears.
    alSourcei(channel, AL_SOURCE_RELATIVE, AL_TRUE);
    Adjust(channel, settings);
    alSourcePlay(channel);
    return channel;
}

void SoundDevice::Adjust(unsigned channel, const Settings& settings) {
    // OpenAL rejects a negative gain and a pitch that isn't above zero.
    alSourcef(channel, AL_GAIN, std::max(settings.gain, 0.0f));
    alSourcef(channel, AL_PITCH, std::max(settings.pitch, kMinPitch));
    alSourcei(channel, AL_LOOPING, settings.loop);
    // OpenAL's listener looks along -z.
    alSource3f(channel, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);
}

void SoundDevice::SetPaused(bool paused) {
    // A loopback device moves on only in `Capture`, so it needs no pausing.
    if (!m_native->isLoopback) (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(m_native->device);
}

bool SoundDevice::HasFinished(unsigned channel) const {
    // Stays stopped if the query fails, so an unknown channel counts as finished.
    ALint state = AL_STOPPED;
    alGetSourcei(channel, AL_SOURCE_STATE, &state);
    return state != AL_PLAYING;
}

void SoundDevice::Stop(unsigned channel) {
    // OpenAL stops a playing source before it deletes it.
    alDeleteSources(1, &channel);
}

std::vector<float> SoundDevice::Capture(float seconds) {
    if (!m_native->isLoopback) return {};
    const int frames = std::max(RoundToInt(seconds * kSampleRate), 0);
    // Half a second is 22050 frames, or 44100 floats with left and right interleaved.
    std::vector<float> samples(static_cast<std::size_t>(frames) * kStereo);
    if (frames > 0) alcRenderSamplesSOFT(m_native->device, samples.data(), frames);
    return samples;
}

}  // namespace engine
