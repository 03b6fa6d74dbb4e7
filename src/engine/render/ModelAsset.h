#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

class Node;
struct ModelRecipe;
struct Reader;

/// A joint of a model. At rest no bone is turned or scaled.
struct Bone {
    std::string name;
    int parent = -1;       ///< Always an earlier bone, or -1.
    Vec3 position{};       ///< In the model's space.
    Vec3 localPosition{};  ///< From its parent.
};

/// A list of coloured shapes, perhaps bound to bones: see docs/content/models.md.
/// Its triangles are made when first asked for, so a run that draws nothing doesn't pay for them.
class ModelAsset : public Asset {
public:
    static constexpr std::size_t kMaxBones = 47;

    ModelAsset();
    ~ModelAsset() override;

    /// A white sphere of diameter 1, and a white upright square of side 1 facing -z. They last for the run.
    static ModelAsset& Sphere();
    static ModelAsset& Quad();

    /// Frees the triangles of every large model, such as the scenery of a place that has been left. Those still in use
    /// are made again when next drawn. Not to be called while a pass is being drawn.
    static void ReleaseLargeMeshes();

    Mesh& GetMesh() const;
    const std::vector<Bone>& Bones() const;
    /// -1 when there is none of that name.
    int FindBone(std::string_view name) const;
    /// What `MeshPart::material` counts in; at least one.
    const std::vector<Ref<Material>>& Materials() const;
    /// 0 without a blob shadow.
    float BlobShadowRadius() const;
    const ModelRecipe& Recipe() const { return *m_recipe; }

    void Read(const Node& node, const Reader& reader);

private:
    std::unique_ptr<ModelRecipe> m_recipe;
    mutable std::unique_ptr<Mesh> m_mesh;
};

}  // namespace engine
