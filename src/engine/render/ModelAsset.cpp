/*
 * Holds a model's recipe for good and its mesh only while wanted. GetMesh builds the mesh from the
 * recipe on first use, and both Read and ReleaseLargeMeshes drop it, so a mesh reference must not
 * be kept across either call.
 */
#include "engine/render/ModelAsset.h"

#include "engine/assets/Content.h"
#include "engine/assets/LoadedAssets.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ModelRecipe.h"

namespace engine {

ModelAsset::ModelAsset() : m_recipe(std::make_unique<ModelRecipe>()) {
    // Gives even an asset that was never read a material at index 0, which callers count on.
    m_recipe->materials = {&Material::Default()};
}

ModelAsset::~ModelAsset() = default;

ModelAsset& ModelAsset::Sphere() {
    return *Content::Load<ModelAsset>("models/basic:sphere");
}

ModelAsset& ModelAsset::Quad() {
    return *Content::Load<ModelAsset>("models/basic:quad");
}

void ModelAsset::ReleaseLargeMeshes() {
    constexpr std::size_t kLargeVertexCount = 3000;
    for (const std::unique_ptr<Asset>& asset : Content::LoadedAssets()) {
        auto* model = dynamic_cast<ModelAsset*>(asset.get());
        // Only the triangles go; the recipe stays, so the next GetMesh can build them again.
        if (model && model->m_mesh && model->m_mesh->vertices.size() >= kLargeVertexCount) model->m_mesh.reset();
    }
}

Mesh& ModelAsset::GetMesh() const {
    if (!m_mesh) m_mesh = BuildMesh(*m_recipe, Path());
    return *m_mesh;
}

const std::vector<Bone>& ModelAsset::Bones() const {
    return m_recipe->bones;
}

int ModelAsset::FindBone(std::string_view name) const {
    return m_recipe->FindBone(name);
}

const std::vector<Ref<Material>>& ModelAsset::Materials() const {
    return m_recipe->materials;
}

float ModelAsset::BlobShadowRadius() const {
    return m_recipe->blobRadius;
}

void ModelAsset::Read(const Node& node, const Reader& reader) {
    m_recipe->Read(node, reader);
    m_mesh.reset();
}

}  // namespace engine
