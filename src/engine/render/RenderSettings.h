#pragma once

#include "engine/base/Color.h"
#include "engine/base/Describe.h"
#include "engine/base/Ref.h"

namespace engine {

class Material;

/// The light, the air and the sky of the world.
struct RenderSettings {
    /// What every camera uses. An `Atmosphere` in the scene sets them; they last until changed, or until the run ends.
    static RenderSettings& Current();
    /// For things shown on their own or on the screen: lit from over the viewer's left shoulder, no fog, no shadows.
    static RenderSettings Studio(Quat viewRotation = kNoRotation);

    Vec3 sunAngles{52, 58, 0};  ///< The light shines along +z turned by these.
    Color sunColor{1.05f, 1.02f, 0.95f};
    Color shadeColor{0.7f, 0.7f, 0.84f};    ///< Multiplies faces turned from the sun.
    Color shadowColor{0.68f, 0.72f, 0.8f};  ///< Multiplies the ground; alpha is the strength, and 0 draws none.
    float shadowHeight = 0.03f;             ///< Shadows lie at this y, just above the ground.

    bool fog = false;
    Color fogColor{0.8f, 0.9f, 0.95f};
    float fogStart = 40;  ///< Both are depths before the camera.
    float fogEnd = 100;

    Ref<Material> skybox;  ///< Without one, a camera shows its background colour.

    DESCRIBE(RenderSettings, (), sunAngles, sunColor, shadeColor, shadowColor, shadowHeight, fog, fogColor, fogStart,
             fogEnd, skybox)
};

}  // namespace engine
