/*
 * Adds the animation assets and components to the type registry, which looks classes up by name or
 * type.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/CrowdFigure.h"
#include "engine/animation/CrowdRig.h"
#include "engine/assets/Reflect.h"
#include "engine/render/ModelAsset.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Add<AnimationClip, AnimatorController, Animator, CrowdRig, CrowdFigure>();
}

}  // namespace engine
