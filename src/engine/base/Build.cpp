/*
 * Wraps two preprocessor macros in functions with proper types.
 */
#include "engine/base/Build.h"

namespace engine::Build {

std::string_view Version() {
    return STOCKADE_VERSION;
}

std::filesystem::path SourceFolder() {
    return STOCKADE_SOURCE_DIR;
}

}  // namespace engine::Build
