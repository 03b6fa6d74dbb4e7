#pragma once

#include "engine/render/RenderTexture.h"

#include <map>

namespace engine {

class Material;
class ModelAsset;

/// A texture that shows a model at rest, fitted to it on a clear ground: an icon. It is drawn when first shown.
class ModelPicture : public Texture {
public:
    PixelSize Size() const override { return PixelSize(size); }
    unsigned Upload() override;

private:
    void Draw(RenderTexture& target) const;

    Ref<ModelAsset> model;
    Ref<Material> material;                // in place of the model's first
    std::map<std::string, Color> palette;  // replaces named colours
    Vec2 size{256};
    Vec3 view{20, 150, 0};  // how the eye is turned; [0, 180, 0] looks a figure in the face
    float zoom = 0.9f;      // 1 touches the edges
    Vec2 pan{0};            // moves the eye, in heights of the picture
    float outline = 4;      // pixels round the silhouette

    std::optional<RenderTexture> m_picture;

    DESCRIBE(ModelPicture, (), model, material, palette, size, view, zoom, pan, outline)
};

}  // namespace engine
