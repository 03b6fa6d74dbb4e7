/*
 * Creates the helper on the first request and registers it as the singleton, so that later
 * requests find the same one.
 */
#include "framework/core/utilities/GizmosHelper.h"

#include "framework/core/registry/PersistentObject.h"
#include "framework/core/registry/Singleton.h"

namespace VeskLib {

GizmosHelper& GizmosHelper::GetGizmosHelper() {
    if (!IsSingletonSet<GizmosHelper>()) {
        GizmosHelper& helper = CreateOnPersistentObject<GizmosHelper>();
        helper.Owner().SetName("Gizmos Helper");
        InitSingleton(&helper);
    }
    return *Get<GizmosHelper>();
}

}  // namespace VeskLib
