/*
 * Renders a sound recipe into mono samples. Each layer's notes become tones, and each tone runs
 * through an oscillator, filters, drive and an envelope before it is added to one shared mix.
 * `Duration` checks the recipe and fixes the length of that mix, so it has to come before any
 * rendering. Positions wrap round the end of the mix, which carries the tails of a loop into its
 * start. Echoes follow once all tones are in, and scaling to the peak comes last.
 */
#include "engine/audio/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

#include "engine/audio/Notes.h"
#include "engine/base/Math.h"

namespace engine {
namespace {

constexpr float kSampleTime = 1.0f / kSampleRate;
// 19845 Hz, a little under half the sample rate, where the tangent in `Filter::Tune` would run off
// to infinity.
constexpr float kMaxFrequency = 0.45f * kSampleRate;
constexpr float kDefaultLength = 0.2f;  // seconds
constexpr float kMaxDuration = 300;     // seconds; more is a slip of the pen
constexpr int kControlInterval = 32;    // samples between updates of sweeps and filters
constexpr int kEchoes = 4;

/// One sounding of a layer.
struct Tone {
    float start;      // seconds
    float length;     // seconds until the release begins
    float frequency;  // Hz
};

// Lays the sequence out `repeat` times, rests included. With four steps of 0.125 s, a note at step
// 1 sounds in the second round at (4 + 1) * 0.125 = 0.625 s after the layer's start. A `length`
// above 0 overrides the written one.
std::vector<Tone> TonesOf(const SoundLayer& layer, const NoteSequence& sequence) {
    std::vector<Tone> tones;
    for (int round = 0; round < layer.repeat; ++round) {
        for (const Note& note : sequence.notes) {
            const float written = layer.notes.empty() ? kDefaultLength : note.steps * layer.step;
            tones.push_back({layer.start + (round * sequence.steps + note.start) * layer.step,
                             layer.length > 0 ? layer.length : written,
                             (note.frequency > 0 ? note.frequency : layer.freq) * SemitonesToPitch(layer.transpose)});
        }
    }
    return tones;
}

NoteSequence SequenceOf(const SoundLayer& layer) {
    // A layer without notes becomes a single beat, which takes its pitch from `freq`.
    return ParseNotes(layer.notes.empty() ? std::string_view("x") : layer.notes);
}

std::size_t Samples(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

float Sine(float turns) {
    // Whole turns are dropped first, as a float sine loses accuracy at large angles.
    return std::sin(2 * kPi * (turns - std::floor(turns)));
}

/// Glides evenly in pitch; without a `to` it stays at `from`.
float Glide(float from, float to, float progress) {
    // Equal steps of progress multiply by equal factors: from 400 to 100 Hz, halfway is 200 Hz and
    // not 250.
    return from > 0 && to > 0 ? from * std::pow(to / from, progress) : from;
}

/// A two-pole state-variable filter, which stays stable while its cut-off is swept.
class Filter {
public:
    // Has to run before the first sample. `resonance` must be above 0, which `Check` sees to.
    void Tune(float cutoff, float resonance) {
        m_gain = std::tan(kPi * std::min(cutoff, kMaxFrequency) * kSampleTime);
        m_damping = 1 / resonance;
        m_scale = 1 / (1 + m_gain * (m_gain + m_damping));
    }
    float LowPass(float input) {
        // The high band depends on the low and middle bands of the same sample, so the loop is
        // solved for it directly from the two stored states.
        m_high = (input - (m_gain + m_damping) * m_bandState - m_lowState) * m_scale;
        const float band = m_gain * m_high + m_bandState;
        const float low = m_gain * band + m_lowState;
        m_bandState = band + m_gain * m_high;
        m_lowState = low + m_gain * band;
        return low;
    }
    float HighPass(float input) {
        // Moves the state on by one sample, so one filter can't serve as both low and high pass
        // for the same signal.
        LowPass(input);
        return m_high;
    }

private:
    float m_gain = 0, m_damping = 0, m_scale = 0;
    float m_bandState = 0, m_lowState = 0, m_high = 0;
};

// Makes one tone's raw wave. It holds references, so the layer and the noise generator must
// outlive it; the generator is shared, and each tone takes up its numbers where the last one left
// off.
class Oscillator {
public:
    Oscillator(const SoundLayer& layer, std::minstd_rand& noise) : m_layer(layer), m_noise(noise) {}

    /// `advance` is in turns a sample; `brightness` scales the frequency modulation.
    float Next(float advance, float brightness) {
        m_phase = Fraction(m_phase + advance);
        float phase = m_phase;
        if (m_layer.fm > 0) {
            m_modulator = Fraction(m_modulator + advance * m_layer.fmRatio);
            // `fm` is in radians and the phase in turns: an `fm` of 2 swings it by up to 0.32
            // turns.
            phase = Fraction(phase + m_layer.fm * brightness * Sine(m_modulator) / (2 * kPi));
        }
        switch (m_layer.wave) {
            case Wave::Sine: return Sine(phase);
            // The shift makes it start at 0 and rise as the sine does, reaching 1 at a phase of
            // 0.25.
            case Wave::Triangle: return 4 * std::abs(Fraction(phase + 0.75f) - 0.5f) - 1;
            case Wave::Saw: return Saw(phase, advance);
            // Two saws half a turn apart cancel each other's slope, leaving -1 in the first half
            // and 1 in the second.
            case Wave::Square: return Saw(phase, advance) - Saw(Fraction(phase + 0.5f), advance);
            case Wave::Noise: break;
        }
        return 2 * static_cast<float>(m_noise()) / std::minstd_rand::max() - 1;
    }

private:
    static float Fraction(float value) { return value - std::floor(value); }

    /// The jump is rounded off over two samples; a sharp one would alias.
    static float Saw(float phase, float advance) {
        // Distance to the jump in samples. At phase 0.01 and advance 0.02 it is 0.5, so the
        // rounding of 0.25 lifts -0.98 to -0.73.
        const float fromJump = std::min(phase, 1 - phase) / advance;
        const float rounding = fromJump < 1 ? (1 - fromJump) * (1 - fromJump) : 0;
        return 2 * phase - 1 + (phase < 0.5f ? rounding : -rounding);
    }

    const SoundLayer& m_layer;
    std::minstd_rand& m_noise;
    float m_phase = 0;
    float m_modulator = 0;
};

float Envelope(const SoundLayer& layer, float length, float time) {
    // An attack of 0 gives full level at once and never reaches the division.
    float level = time < layer.attack ? time / layer.attack : 1;
    // The decay starts from full level when the attack ends; `decay` seconds later, 37% is left.
    if (layer.decay > 0 && time > layer.attack) level = std::exp((layer.attack - time) / layer.decay);
    if (time > length) level *= layer.release > 0 ? std::max(1 - (time - length) / layer.release, 0.0f) : 0;
    return level;
}

void AddTone(const SoundLayer& layer, const Tone& tone, std::minstd_rand& noise, std::vector<float>& mix) {
    Oscillator oscillator(layer, noise);
    Filter lowPass;
    Filter highPass;
    const std::size_t count = Samples(tone.length + layer.release);
    // The mix has at least one sample, because `Duration` rejects anything shorter.
    std::size_t at = Samples(tone.start) % mix.size();
    float advance = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float time = i * kSampleTime;
        // True for the first sample too, so `advance` and the filters are set before they are
        // used.
        if (i % kControlInterval == 0) {
            const float progress = std::min(time / tone.length, 1.0f);
            // The sweep acts as a ratio to `freq`, so every note bends alike: with 440 to 220, a
            // note at 880 ends at 440.
            const float frequency = tone.frequency * Glide(layer.freq, layer.freqEnd, progress) / layer.freq *
                                    SemitonesToPitch(layer.vibrato * Sine(time * layer.vibratoRate));
            advance = std::min(frequency, kMaxFrequency) * kSampleTime;
            if (layer.lowpass > 0) lowPass.Tune(Glide(layer.lowpass, layer.lowpassEnd, progress), layer.resonance);
            if (layer.highpass > 0) highPass.Tune(Glide(layer.highpass, layer.highpassEnd, progress), layer.resonance);
        }
        float level = Envelope(layer, tone.length, time);
        // The level doubles as brightness, so frequency modulation fades along with the tone.
        float sample = oscillator.Next(advance, level);
        if (layer.lowpass > 0) sample = lowPass.LowPass(sample);
        if (layer.highpass > 0) sample = highPass.HighPass(sample);
        // Comes before the level is applied, so quiet parts are distorted as much as loud ones.
        if (layer.drive > 0) sample = std::tanh(sample * (1 + layer.drive));
        // A tremolo of 0.5 moves the level between 50% and 100%. The oscillator has already taken
        // its brightness, which stays steady.
        if (layer.tremolo > 0) level *= 1 - layer.tremolo * (1 + Sine(time * layer.tremoloRate)) / 2;
        mix[at] += sample * level * layer.gain;
        if (++at == mix.size()) at = 0;
    }
}

void AddEchoes(const SoundRecipe& recipe, std::vector<float>& mix) {
    // Echoes are taken from this copy; reading the mix while adding to it would echo the echoes.
    // An `echo` of 0.5 gives levels of 0.5, 0.25, 0.125 and 0.0625.
    const std::vector<float> dry = mix;
    float level = 1;
    for (int echo = 1; echo <= kEchoes; ++echo) {
        level *= recipe.echo;
        const std::size_t delay = Samples(recipe.echoDelay * echo);
        for (std::size_t i = 0; i < dry.size(); ++i) mix[(i + delay) % mix.size()] += dry[i] * level;
    }
}

// Rules out values that later code divides by, and layers that would never sound.
void Check(const SoundLayer& layer) {
    if (layer.freq <= 0 || layer.step <= 0 || layer.resonance <= 0 || layer.repeat < 1) {
        throw std::invalid_argument("freq, step, resonance and repeat must be above 0");
    }
    if (std::min({layer.start, layer.length, layer.attack, layer.decay, layer.release}) < 0) {
        throw std::invalid_argument("times cannot be negative");
    }
}

}  // namespace

float Duration(const SoundRecipe& recipe) {
    float duration = 0;
    for (const SoundLayer& layer : recipe.layers) {
        Check(layer);
        const NoteSequence sequence = SequenceOf(layer);
        const std::vector<Tone> tones = TonesOf(layer, sequence);
        if (tones.empty()) throw std::invalid_argument("a layer has nothing but rests");
        // Tones are in order of start and a hold lengthens only the latest, so the last one also
        // ends last.
        const float end = tones.back().start + tones.back().length;
        if (!recipe.loop) {
            duration = std::max(duration, end + layer.release);
        } else {  // trailing rests count and tails don't, or the beat would slip
            // A lone beat loops over its own length, not over a step. Otherwise "C4 . . ." twice
            // at 0.125 s lasts 8 * 0.125 = 1 s.
            const bool single = layer.notes.empty() && layer.repeat == 1;
            duration = std::max(duration, single ? end : layer.start + sequence.steps * layer.repeat * layer.step);
        }
    }
    // Makes room for the last echo: a delay of 0.12 s adds 0.48 s. In a loop the echoes wrap
    // round.
    if (!recipe.loop && recipe.echo > 0) duration += kEchoes * recipe.echoDelay;
    if (recipe.layers.empty() || duration < kSampleTime || duration > kMaxDuration || recipe.echoDelay < 0) {
        throw std::invalid_argument("a sound needs layers, and must last between a moment and five minutes");
    }
    return duration;
}

std::vector<float> Synthesise(const SoundRecipe& recipe) {
    std::vector<float> mix(Samples(Duration(recipe)));
    // The default seed is fixed, which makes the noise the same on every run.
    std::minstd_rand noise;
    for (const SoundLayer& layer : recipe.layers) {
        for (const Tone& tone : TonesOf(layer, SequenceOf(layer))) AddTone(layer, tone, noise, mix);
    }
    if (recipe.echo > 0) AddEchoes(recipe, mix);

    const auto [lowest, highest] = std::ranges::minmax(mix);
    const float peak = std::max(-lowest, highest);
    // A silent mix is left as it is, since its peak of 0 can't be divided by.
    if (peak > 0) {
        for (float& sample : mix) sample /= peak;
    }
    return mix;
}

}  // namespace engine
