#include "engine/assets/Reflect.h"
#include "framework/core/camera/CameraFollower.h"
#include "framework/core/camera/CameraShake.h"
#include "framework/core/save/SaveGameOnQuit.h"
#include "framework/core/save/SaveSettings.h"
#include "framework/core/time/SlowmoManager.h"
#include "framework/core/utilities/GizmosHelper.h"
#include "framework/core/utilities/Rotate.h"
#include "framework/core/utilities/TemplateToolboxData.h"

namespace VeskLib {

void RegisterCoreTypes(engine::TypeRegistry& types) {
    types.Add<SaveSettings, SaveGameOnQuit, SlowmoManager>();
    types.Add<CameraFollower, CameraShake, CameraShakeProfile>();
    types.Add<GizmosHelper, Rotate, TemplateToolboxData>();
}

}  // namespace VeskLib
