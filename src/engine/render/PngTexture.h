#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

/// The picture in the bytes of a PNG file; none when they hold no picture.
std::unique_ptr<Texture> DecodePng(std::string_view bytes);

}  // namespace engine
