#pragma once

#include <string>
#include <vector>

#include "engine/base/Describe.h"

namespace engine {

BOOST_DEFINE_ENUM_CLASS(Wave, Sine, Triangle, Saw, Square, Noise)

/// One instrument of a sound. docs/content/sounds.md explains every field; times are seconds, frequencies Hz.
struct SoundLayer {
    Wave wave = Wave::Sine;
    float gain = 1;
    float freq = 440;
    float freqEnd = 0;

    float start = 0;
    float length = 0;
    float attack = 0.003f;
    float decay = 0;
    float release = 0.02f;

    float lowpass = 0;
    float lowpassEnd = 0;
    float highpass = 0;
    float highpassEnd = 0;
    float resonance = 0.7f;
    float drive = 0;
    float fm = 0;
    float fmRatio = 2;
    float vibrato = 0;
    float vibratoRate = 6;
    float tremolo = 0;
    float tremoloRate = 12;

    std::string notes;
    float step = 0.125f;
    int repeat = 1;
    float transpose = 0;

    DESCRIBE(SoundLayer, (), wave, gain, freq, freqEnd, start, length, attack, decay, release, lowpass, lowpassEnd,
             highpass, highpassEnd, resonance, drive, fm, fmRatio, vibrato, vibratoRate, tremolo, tremoloRate, notes,
             step, repeat, transpose)
};

/// A sound group: how it is synthesised, and how it behaves when many ask for it.
struct SoundRecipe {
    std::vector<SoundLayer> layers;
    float echo = 0;
    float echoDelay = 0.12f;
    bool loop = false;

    float volume = 0.5f;
    float pitchJitter = 0;  ///< semitones either way
    int voices = 3;
    float gap = 0.04f;  ///< real seconds before it may start again
    float near = 30;    ///< metres from the listener within which it has its full volume
    float far = 80;     ///< metres at which it is silent

    DESCRIBE(SoundRecipe, (), layers, echo, echoDelay, loop, volume, pitchJitter, voices, gap, near, far)
};

}  // namespace engine
