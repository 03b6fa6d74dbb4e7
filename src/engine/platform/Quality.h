#pragma once

#include <glm/vec2.hpp>
#include <optional>

namespace engine {

enum class ShadowQuality { Off, HardOnly, All };

/// How much the device is asked to draw. These are wishes: the renderer and the window honour those that they can.
struct Quality {
    static constexpr int kLevelCount = 3;

    int level = kLevelCount - 1;
    int pixelLightCount = 4;
    int masterTextureLimit = 0;   // halvings of every texture's size
    int antiAliasingSamples = 4;  // 0 for none
    bool softParticles = false;
    bool realtimeReflectionProbes = false;
    bool billboardsFaceCameraPosition = false;
    ShadowQuality shadows = ShadowQuality::All;
    int verticalSyncCount = 1;  // display refreshes a frame; 0 doesn't wait for the display
    /// Pixels at which the cameras draw, stretched over the screen; none: the screen's own. Canvases stay sharp.
    std::optional<glm::ivec2> resolution{};

    /// This run's settings, to read or change.
    static Quality& Current();
    /// Replaces the settings with those of a level, from 0 (cheapest) up; a level out of range is clamped.
    static void SelectLevel(int level);
};

}  // namespace engine
