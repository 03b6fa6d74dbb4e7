#pragma once

#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

struct ModelRecipe;

/// Turns a model, with all that it includes, into one mesh. Throws a `ContentError` that names `path` when the model
/// includes itself.
std::unique_ptr<Mesh> BuildMesh(const ModelRecipe& recipe, const std::string& path);

}  // namespace engine
