/*
 * Logs a refused null registration outside the template, so that the header needs no logging
 * include.
 */
#include "framework/core/registry/Singleton.h"

#include "engine/base/Log.h"
#include "engine/base/StackTrace.h"

namespace VeskLib {

void ReportNullSingleton(const std::type_info& type) {
    engine::Log::Error("Singleton: {} was initialized with a null value!", engine::ShortTypeName(type));
}

}  // namespace VeskLib
