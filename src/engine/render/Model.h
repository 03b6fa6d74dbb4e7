#pragma once

#include "engine/render/ModelAsset.h"
#include "engine/render/Renderer.h"

#include <map>

namespace engine {

/// Draws a model at its object. A model with bones follows the descendants that bear their names: when it comes alive
/// it makes those that are missing, and arranges all of them into the model's skeleton, at rest.
class Model : public Renderer {
public:
    static constexpr int kExecutionOrder = -15000;  // the bones are there before anything looks for them

    Ref<ModelAsset> GetAsset() const { return asset; }
    /// Bones that the new model shares with the old keep their pose.
    void SetAsset(Ref<ModelAsset> replacement);
    /// In the order of the asset's bones.
    const std::vector<Ref<Object>>& Bones();
    int MaterialCount() const override;
    /// The corners of its triangles in the world, as it stands now. Slow: for tools and pictures.
    std::vector<Vec3> WorldPoints();

    bool castsShadows = true;
    /// For a model with bones: adds to its material's `_Dissolve`. Unlike a property, it lets copies share a draw.
    float dissolve = 0;

private:
    void Awake() override;
    void Submit(RenderPass& pass) override;
    Material& DefaultMaterial(int index) const override;
    void BindBones(bool toRest);
    std::vector<Mat4> SkinMatrices();

    Ref<ModelAsset> asset;
    std::optional<Color> color;            // replaces the main colour
    std::map<std::string, Color> palette;  // replaces named colours
    std::vector<Ref<Object>> m_bones;
    bool m_isBound = false;

    DESCRIBE(Model, (Renderer), asset, color, palette, castsShadows)
};

}  // namespace engine
