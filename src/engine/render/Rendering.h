#pragma once

#include "engine/render/RenderPass.h"

#include <filesystem>
#include <span>

namespace engine {

class Material;
class ModelAsset;
class RenderTexture;
class Texture;

/// Drawing whole frames, and drawing without a renderer. Unless it says otherwise, a function does nothing when there
/// is no GPU session.
namespace Rendering {

/// Draws the cameras and then the overlay into the window, which is of that size.
void DrawFrame(PixelSize size);
void DrawFrame(RenderTexture& target);
/// Draws a frame with smooth edges and saves it as PNG. Throws when there is no session or the file can't be written.
void Screenshot(PixelSize size, const std::filesystem::path& file);

/// Copies a texture over the whole target, through a material whose shader includes "include/blit" if one is given.
void Blit(Texture& source, RenderTexture& target, const Material* material = nullptr);
/// Runs such a material over the whole of the current target. For use inside a submitted draw.
void FillTarget(const Material& material, Texture* source = nullptr);

/// Has every camera that sees `layer` draw the copies in this frame, in one draw. Each copy's value, if there is one,
/// reaches the shader as `aInstance.x`. The lists are copied.
void DrawInstanced(ModelAsset& model, Material& material, std::span<const Mat4> toWorld,
                   std::span<const float> values = {}, int layer = 0, SortingLayer sortingLayer = SortingLayer::Default,
                   int sortingOrder = 0);
/// Draws a model at once, `times` over, a draw each time, as a view from the origin sees it: to time the driver.
void DrawNow(ModelAsset& model, Material& material, const Mat4& toWorld, int times = 1);

}  // namespace Rendering
}  // namespace engine
