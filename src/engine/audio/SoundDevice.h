#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// An OpenAL device with its context: mono clips, and channels that play them. A limiter keeps the mix from clipping.
class SoundDevice {
public:
    struct Settings {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        Vec3 direction{0};  ///< in the listener's space; zero for a sound without a place
    };

    /// Both answer none when the device can't be opened.
    static std::unique_ptr<SoundDevice> OpenDefault();
    static std::unique_ptr<SoundDevice> OpenLoopback();
    ~SoundDevice();

    /// The clip lasts as long as the device.
    unsigned AddClip(std::span<const float> samples);
    /// Answers the channel, which is the caller's until it calls `Stop`.
    unsigned Start(unsigned clip, const Settings& settings);
    void Adjust(unsigned channel, const Settings& settings);
    bool HasFinished(unsigned channel) const;
    void Stop(unsigned channel);
    /// Holds every channel where it is.
    void SetPaused(bool paused);

    /// Empty unless it is a loopback device.
    std::vector<float> Capture(float seconds);

private:
    struct Native;

    static std::unique_ptr<SoundDevice> Open(std::unique_ptr<Native> native, std::vector<int> attributes);
    explicit SoundDevice(std::unique_ptr<Native> native);

    std::unique_ptr<Native> m_native;
    std::vector<unsigned> m_clips;
};

}  // namespace engine
