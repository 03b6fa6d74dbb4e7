/*
 * Keeps the list of playing voices and brings the sound device into line with it once a frame.
 * `Start` only adds a `Voice`; `Update` ages the voices, drops those that are over, and lets
 * `Feed` open channels for new ones and adjust the others. Stops during the run go through
 * `StopIf`, which silences a channel and leaves it in `m_dying` for a moment before it is closed.
 * Without a device voices have no channels and end by counted time.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>

#include "engine/audio/Notes.h"
#include "engine/audio/Synthesiser.h"
#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/base/Time.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

constexpr std::size_t kMaxVoices = 40;
constexpr double kDyingSeconds = 0.06;  // the device ramps a change of gain over its next block of samples

RunLocal<Mixer> g_mixer;

}  // namespace

Mixer& Mixer::Current() {
    return *g_mixer;
}

// A channel exists only if a device made it, so `m_device` is set wherever it is used here.
Mixer::~Mixer() {
    for (const Voice& voice : m_voices) {
        if (voice.channel) m_device->Stop(*voice.channel);
    }
    for (const Dying& dying : m_dying) m_device->Stop(dying.channel);
}

bool Mixer::Connect(std::unique_ptr<SoundDevice> (*open)()) {
    if (!m_device) m_device = open();
    return m_device != nullptr;
}

SoundLibrary& Mixer::Library() {
    if (!m_library) m_library = LoadSoundLibrary();
    return *m_library;
}

std::uint64_t Mixer::Start(std::string_view name, Voice voice) {
    if (name.empty()) return 0;
    const auto found = Library().find(name);
    if (found == Library().end()) {
        Log::Error("There is no sound named \"{}\"", name);
        return 0;
    }
    SoundGroup& group = found->second;
    const SoundRecipe& recipe = group.recipe;
    const double now = Time::PreciseRealNow();
    // Neither a loop nor a sound that was stopped to be restarted may be skipped: it would stay silent.
    if (group.lastStart && now - *group.lastStart < recipe.gap && !recipe.loop && Count(name) > 0) return 0;
    // Skipped requests don't move this, so they can't stretch the gap. With a gap of 0.1 and
    // requests at 0, 0.06 and 0.12 seconds, the second is skipped and the third plays.
    group.lastStart = now;

    // Done before the new voice is added, so that it can't be chosen as the one to go.
    MakeRoomFor(group);
    voice.id = ++m_lastId;
    voice.group = &group;
    voice.loop = recipe.loop;
    voice.pitch *= SemitonesToPitch(m_jitter.Range(-recipe.pitchJitter, recipe.pitchJitter));
    // Adding at the end keeps the list oldest first, which `MakeRoomFor` relies on.
    return m_voices.emplace_back(voice).id;
}

// The pointer leads into the vector, so it must not be kept past the next `Start` or `StopIf`.
Voice* Mixer::Find(std::uint64_t id) {
    const auto found = std::ranges::find(m_voices, id, &Voice::id);
    return found == m_voices.end() ? nullptr : &*found;
}

int Mixer::Count(std::string_view name) const {
    return static_cast<int>(
        std::ranges::count_if(m_voices, [&](const Voice& voice) { return voice.group->name == name; }));
}

// `matches` runs while the list is being compacted, so it must not start or stop voices itself.
void Mixer::StopIf(const std::function<bool(const Voice&)>& matches) {
    std::erase_if(m_voices, [&](const Voice& voice) {
        if (!matches(voice)) return false;
        // A voice stopped before its first `Feed` has no channel, was never heard, and needs no
        // fading.
        if (voice.channel) {
            m_device->Adjust(*voice.channel, {.gain = 0, .pitch = voice.pitch, .loop = voice.loop});
            m_dying.push_back({*voice.channel, Time::PreciseRealNow() + kDyingSeconds});
        }
        return true;
    });
}

// A full group gives up its own oldest voice, even a loop: with a limit of 3 and 3 playing, the
// first of them goes. Otherwise, at 40 voices in all, the oldest that isn't a loop goes, whatever
// its group. If all are loops, none goes and the list grows past 40.
void Mixer::MakeRoomFor(const SoundGroup& group) {
    const bool groupIsFull = Count(group.name) >= group.recipe.voices;
    if (!groupIsFull && m_voices.size() < kMaxVoices) return;
    const auto oldest = std::ranges::find_if(
        m_voices, [&](const Voice& voice) { return groupIsFull ? voice.group == &group : !voice.loop; });
    // The id is copied because `StopIf` moves the voices about, and `oldest` would then point at
    // another one.
    if (oldest != m_voices.end()) StopIf([id = oldest->id](const Voice& voice) { return voice.id == id; });
}

void Mixer::Update(float seconds) {
    for (Voice& voice : m_voices) {
        // Counts seconds of the clip, not of the clock: half a second at pitch 2 plays one second
        // of it.
        voice.played += seconds * voice.pitch;
        voice.fade -= seconds * voice.fadeRate;
        if (voice.followed) voice.position = voice.followed->Position();
    }
    // Comes before `Feed`, so that a voice that is over isn't given a channel.
    StopIf([this](const Voice& voice) { return IsOver(voice); });
    if (m_device) Feed();
}

bool Mixer::IsOver(const Voice& voice) const {
    if (voice.fade <= 0) return true;
    // A loop has no end of its own: beside a fade, only the object it follows can end it here.
    if (voice.loop) return voice.followed ? !voice.followed->IsActive() : voice.followed.Life().HasEnded();
    if (!m_device) return voice.played >= voice.group->duration;
    // A voice that hasn't been fed yet has no channel and isn't over.
    return voice.channel && m_device->HasFinished(*voice.channel);
}

void Mixer::Feed() {
    for (Voice& voice : m_voices) {
        if (voice.channel) {
            m_device->Adjust(*voice.channel, SettingsOf(voice));
        } else {
            voice.channel = m_device->Start(ClipOf(*voice.group), SettingsOf(voice));
        }
    }
    std::erase_if(m_dying, [this](const Dying& dying) {
        if (dying.until > Time::PreciseRealNow()) return false;
        m_device->Stop(dying.channel);
        return true;
    });

    // One a frame, so that all are ready after a loading screen and none is synthesised in the thick of things.
    const auto unready = std::ranges::find_if(Library(), [](const auto& entry) { return !entry.second.clip; });
    // Called for its side effect of storing the clip in the group.
    if (unready != Library().end()) ClipOf(unready->second);
}

// Needs a device. The first use synthesises the clip and later ones share it; a voice that starts
// before its group's turn in `Feed` has it made on the spot.
unsigned Mixer::ClipOf(SoundGroup& group) {
    if (!group.clip) group.clip = m_device->AddClip(Synthesise(group.recipe));
    return *group.clip;
}

SoundDevice::Settings Mixer::SettingsOf(const Voice& voice) const {
    const SoundRecipe& recipe = voice.group->recipe;
    // The factors multiply: a master volume of 0.5, recipe 0.8, voice 1 and fade 0.5 give a gain
    // of 0.2.
    SoundDevice::Settings settings{masterVolume * recipe.volume * voice.volume * voice.fade, voice.pitch, voice.loop};
    if (voice.position && !listeners.empty()) {
        const Object& listener = *listeners.front();
        // The conjugate of a unit quaternion is its inverse, so this turns the offset from world
        // axes into the listener's own.
        const Vec3 offset = glm::conjugate(listener.Rotation()) * (*voice.position - listener.Position());
        // Full gain at `near`, none at `far`: with 2 and 10, a distance of 6 halves it.
        settings.gain *= 1 - InverseLerp(recipe.near, recipe.far, Length(offset));
        settings.direction = Normalized(offset);
    }
    return settings;
}

}  // namespace engine
