/*
 * Ties a model to the scene: finds or makes an object for each bone, turns their matrices into
 * skin matrices, and hands mesh and look to the pass's ModelQueue. The first call of Bones binds
 * the bones at their rest positions; a later change of asset binds again but leaves found objects
 * as they are. Submit reads m_bones directly, so it relies on Awake having bound them.
 */
#include "engine/render/Model.h"

#include "engine/render/ModelQueue.h"
#include "engine/scene/Object.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

void Model::Awake() {
    if (color) Properties().SetColor(kMainColor, *color);
    for (const auto& [entry, replacement] : palette) Properties().SetColor(PaletteProperty(entry), replacement);
    Bones();
}

void Model::SetAsset(Ref<ModelAsset> replacement) {
    asset = replacement;
    if (m_isBound) BindBones(false);
}

const std::vector<Ref<Object>>& Model::Bones() {
    if (!std::exchange(m_isBound, true)) BindBones(true);
    return m_bones;
}

void Model::BindBones(bool toRest) {
    m_bones.clear();
    if (!asset) return;
    for (const Bone& bone : asset->Bones()) {
        // Parents come first in the list, so a bone with parent 2 finds m_bones[2] already filled.
        Object& parent = bone.parent < 0 ? Owner() : *m_bones[std::size_t(bone.parent)];
        Ref<Object> object = parent.Find(bone.name);
        if (!object) object = Owner().FindDescendant(bone.name);
        // An object that has the parent beneath it can't be hung under that parent without making
        // a loop, so a new object takes the bone's place.
        if (!object || parent.IsChildOf(*object)) {
            object = &Object::Create(bone.name, &parent);
            object->SetLayer(Owner().Layer());
            object->SetLocalPosition(bone.localPosition);
        } else if (toRest) {
            if (object->Parent().Get() != &parent) object->SetParent(&parent, false);
            object->SetLocalPosition(bone.localPosition);
        }
        m_bones.push_back(object);
    }
}

int Model::MaterialCount() const {
    return asset ? int(asset->Materials().size()) : 1;
}

Material& Model::DefaultMaterial(int index) const {
    return asset ? *asset->Materials()[std::size_t(index)] : Material::Default();
}

std::vector<Mat4> Model::SkinMatrices() {
    std::vector<Mat4> skin{Owner().Matrix()};
    for (std::size_t index = 0; const Ref<Object>& object : Bones()) {
        // Moving by -rest first brings a vertex into its bone's space: with rest (0, 1, 0), a
        // vertex at (0, 1.5, 0) becomes (0, 0.5, 0) before the bone's matrix applies. Bone i lands
        // at skin[i + 1].
        const Vec3 rest = asset->Bones()[index++].position;
        skin.push_back(object ? glm::translate(object->Matrix(), -rest) : Owner().Matrix());
    }
    return skin;
}

std::vector<Vec3> Model::WorldPoints() {
    std::vector<Vec3> points;
    if (!asset) return points;
    const std::vector<Mat4> skin = SkinMatrices();
    for (const MeshVertex& vertex : asset->GetMesh().vertices)
        points.emplace_back(skin[std::size_t(vertex.bone + 1)] * Vec4(vertex.position + vertex.outline, 1));
    return points;
}

void Model::Submit(RenderPass& pass) {
    if (!asset) return;
    Mesh& mesh = asset->GetMesh();
    std::vector<Material*> inUse;
    for (int index = 0; index < MaterialCount(); ++index) inUse.push_back(&SharedMaterial(index));
    const ModelLook look{inUse, &Properties(), sortingLayer, sortingOrder, castsShadows, dissolve};

    Vec3 foot = Position();
    if (m_bones.empty()) {
        pass.Models().Add(mesh, look, Owner().Matrix());
    } else {
        // Bones may carry the figure far from its object, as a ragdoll's do. The first one says where it is.
        const std::vector<Mat4> skin = SkinMatrices();
        const Bounds body = mesh.bounds.Transformed(skin[1]);
        // The box at rest says little about a pose, so culling uses a roomy cube: extents (1, 2,
        // 2) have length 3 and give 6.
        pass.Models().AddSkinned(mesh, look, skin, Bounds::Around(body.Centre(), Vec3(2 * Length(body.Extents()))));
        foot = Flat(Vec3(skin[1] * Vec4(asset->Bones()[0].position, 1))) + kUp * foot.y;
    }
    if (castsShadows && asset->BlobShadowRadius() > 0)
        pass.AddBlobShadow(foot, asset->BlobShadowRadius() * std::abs(Owner().WorldScale().x));
}

}  // namespace engine
