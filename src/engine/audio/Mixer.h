#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/SoundDevice.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"

namespace engine {

class Object;

/// A sound that is playing. Changes reach the device at the end of the frame.
struct Voice {
    float volume = 1;
    float pitch = 1;
    std::optional<Vec3> position;
    Ref<Object> followed;

    std::uint64_t id = 0;
    SoundGroup* group = nullptr;
    bool loop = false;
    float played = 0;  ///< seconds of the clip
    float fade = 1;
    float fadeRate = 0;  ///< a second
    std::optional<unsigned> channel;
};

/// The run's voices and its device, if it has one. Private to the audio module.
class Mixer {
public:
    static Mixer& Current();
    ~Mixer();

    /// Calls `open` unless it has a device already, and answers whether it has one now.
    bool Connect(std::unique_ptr<SoundDevice> (*open)());
    SoundDevice* Device() const { return m_device.get(); }
    /// Read at first use.
    SoundLibrary& Library();

    /// Answers the voice's id, or 0 when nothing started.
    std::uint64_t Start(std::string_view name, Voice voice);
    Voice* Find(std::uint64_t id);
    int Count(std::string_view name) const;
    void StopIf(const std::function<bool(const Voice&)>& matches);
    void Update(float seconds);

    float masterVolume = 1;
    /// The objects of the enabled listeners; the first one hears.
    std::vector<const Object*> listeners;

private:
    /// A voice that was stopped, on its way to silence: cutting it off would click.
    struct Dying {
        unsigned channel;
        double until;  ///< real time
    };

    void MakeRoomFor(const SoundGroup& group);
    bool IsOver(const Voice& voice) const;
    unsigned ClipOf(SoundGroup& group);
    SoundDevice::Settings SettingsOf(const Voice& voice) const;
    void Feed();

    std::unique_ptr<SoundDevice> m_device;
    std::optional<SoundLibrary> m_library;
    std::vector<Voice> m_voices;  // oldest first
    std::vector<Dying> m_dying;
    std::uint64_t m_lastId = 0;
    Generator m_jitter;
};

}  // namespace engine
