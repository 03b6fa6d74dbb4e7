/*
 * Holds the run's shared settings and builds separate studio settings.
 */
#include "engine/render/RenderSettings.h"

#include "engine/base/RunLocal.h"

namespace engine {
namespace {

RunLocal<RenderSettings> g_current;

}  // namespace

RenderSettings& RenderSettings::Current() {
    return *g_current;
}

RenderSettings RenderSettings::Studio(Quat viewRotation) {
    RenderSettings settings;
    // The fixed turn applies within the view's own axes, so the light follows the viewer.
    settings.sunAngles = ToEuler(viewRotation * Euler(35, 35, 0));
    settings.shadowColor.a = 0;
    return settings;
}

}  // namespace engine
