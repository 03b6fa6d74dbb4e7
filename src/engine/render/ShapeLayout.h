#pragma once

#include "engine/render/ModelRecipe.h"
#include "engine/render/Solids.h"

namespace engine {

/// Where one copy of a shape goes, in the space of whatever lists it.
struct ShapeCopy {
    Mat4 matrix{1};
    float shade = 1;
    bool swapsSides = false;  ///< Mirrored in x, so left bones become right ones.
    std::uint64_t seed = 0;   ///< For the chances taken inside it.
};

/// Applies a shape's pose, places, repeats, scatter, variation and mirrors.
std::vector<ShapeCopy> LayOutCopies(const ModelShape& shape, std::uint64_t seed);

/// The triangles of a shape that is no group, in its own space. `detail` scales the count of sides.
Solid MakeSolid(const ModelShape& shape, float detail);

}  // namespace engine
