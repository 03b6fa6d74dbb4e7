#pragma once

#include <filesystem>
#include <string_view>

/// Facts that the build system knows.
namespace engine::Build {

std::string_view Version();
/// The source tree that this program was built from.
std::filesystem::path SourceFolder();

}  // namespace engine::Build
