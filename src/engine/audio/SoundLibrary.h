#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/audio/SoundRecipe.h"

namespace engine {

struct SoundGroup {
    std::string name;
    SoundRecipe recipe;
    float duration = 0;
    std::optional<double> lastStart;  ///< real time
    std::optional<unsigned> clip;     ///< on the device, once synthesised
};

using SoundLibrary = std::map<std::string, SoundGroup, std::less<>>;

/// Reads every file under assets/sounds. A broken group is logged and left out.
SoundLibrary LoadSoundLibrary();

}  // namespace engine
