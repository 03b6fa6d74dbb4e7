/*
 * Hands the core folder's components, assets and settings classes to the engine's type registry,
 * with one Add call for each group of related types. RegisterFrameworkTypes calls it first of its
 * five registration functions. It keeps no state of its own, so all it does ends up in the
 * registry passed in.
 */
#include "engine/assets/Reflect.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/render/Texture.h"
#include "framework/core/camera/CameraFollower.h"
#include "framework/core/camera/CameraShake.h"
#include "framework/core/camera/DepthTexture.h"
#include "framework/core/camera/VCameraManager.h"
#include "framework/core/input/VirtualJoystick.h"
#include "framework/core/input/VirtualJoystickUI.h"
#include "framework/core/save/SaveGameOnQuit.h"
#include "framework/core/save/SaveSettings.h"
#include "framework/core/states/GameStateManager.h"
#include "framework/core/states/GameStateSettings.h"
#include "framework/core/time/SlowmoManager.h"
#include "framework/core/transitions/ScreenTransitionHandler.h"
#include "framework/core/transitions/ScreenTransitionReference.h"
#include "framework/core/tutorial/FTUEHighlight.h"
#include "framework/core/utilities/Billboard.h"
#include "framework/core/utilities/GizmosHelper.h"
#include "framework/core/utilities/Rotate.h"
#include "framework/core/utilities/TemplateToolboxData.h"

namespace VeskLib {

void RegisterCoreTypes(engine::TypeRegistry& types) {
    types.Add<SaveSettings, SaveGameOnQuit, SlowmoManager>();
    types.Add<GameStateManager, GameStateSettings, ScreenTransitionHandler, ScreenTransitionReference>();
    // CameraHandler isn't listed because its UpdateHandler is pure virtual, so no instance of it
    // can be made; CameraFollower, which derives from it, is.
    types.Add<VCameraManager, CameraFollower, CameraShake, CameraShakeProfile, DepthTexture>();
    types.Add<VirtualJoystick, VirtualJoystickUI, FTUEHighlight>();
    types.Add<Billboard, BillboardUI, GizmosHelper, Rotate, TemplateToolboxData>();
}

}  // namespace VeskLib
