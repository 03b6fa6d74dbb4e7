/*
 * Adds this module's classes to the registry, assets such as Texture first and then scene classes
 * such as Camera and TrailRenderer. RegisterEngineTypes calls it before the other modules'
 * functions.
 */
#include "engine/assets/Reflect.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/GradientTexture.h"
#include "engine/render/LaserBeam.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/render/ModelPicture.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Material, ModelAsset, Texture, GradientTexture, ModelPicture>();
    types.Add<Atmosphere, Camera, Light, Model, LineRenderer, TrailRenderer, LaserBeam>();
}

}  // namespace engine
