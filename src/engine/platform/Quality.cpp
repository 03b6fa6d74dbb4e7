/*
 * Holds the run's quality settings and the presets that replace them as a whole, so a single
 * change made through Current() is lost when a level is selected.
 */
#include "engine/platform/Quality.h"

#include <algorithm>
#include <array>

#include "engine/base/RunLocal.h"

namespace engine {
namespace {

// Indexed by level. Fields left out keep the struct's defaults, which is why the last entry, all
// defaults, is level 2.
constexpr std::array<Quality, Quality::kLevelCount> kLevels{
    Quality{.level = 0, .pixelLightCount = 2, .antiAliasingSamples = 0, .shadows = ShadowQuality::Off},
    Quality{.level = 1, .antiAliasingSamples = 2, .shadows = ShadowQuality::HardOnly},
    Quality{},
};

RunLocal<Quality> g_quality;

}  // namespace

Quality& Quality::Current() {
    return *g_quality;
}

void Quality::SelectLevel(int level) {
    *g_quality = kLevels[static_cast<std::size_t>(std::clamp(level, 0, kLevelCount - 1))];
}

}  // namespace engine
