#pragma once

#include <vector>

#include "engine/audio/SoundRecipe.h"

namespace engine {

constexpr int kSampleRate = 44100;

/// Seconds that the sound lasts, or one round of it if it loops; known without synthesising it.
/// Throws std::invalid_argument when the recipe is unsound.
float Duration(const SoundRecipe& recipe);

/// Mono samples, scaled so that the loudest is 1. A recipe always gives the same samples. What rings past the end
/// of a loop is mixed into its start, so it joins without a click.
std::vector<float> Synthesise(const SoundRecipe& recipe);

}  // namespace engine
