/*
 * Packs each copy's matrix, colour and pose into a flat list of vectors, which Draw passes to the
 * GPU as instance data for every part of the mesh.
 */
#include "engine/render/ColoredCopies.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Has to equal the number of vectors that Add appends, or copies would read each other's data.
constexpr int kVectorsPerCopy = 5;

}  // namespace

void ColoredCopies::Add(const Mat4& toWorld, Color color, Vec4 pose) {
    // GLM stores columns, so transposing gives rows. The fourth row of an affine matrix is always
    // (0, 0, 0, 1) and is left out.
    const Mat4 rows = glm::transpose(toWorld);
    m_vectors.insert(m_vectors.end(), {rows[0], rows[1], rows[2], color.ToVec4(), pose});
}

void ColoredCopies::Draw(Mesh& mesh, Texture* poses) const {
    PropertyBlock properties;
    properties.SetTexture("_Poses", poses);
    const Material& material = Material::Default("copies");
    const std::string features = poses ? "POSED" : "";
    for (const MeshPart& part : mesh.parts) {
        material.Bind({&properties, features});
        mesh.OnGpu().DrawInstanced(m_vectors, kVectorsPerCopy, part.all.first, part.all.count);
        if (part.outlined.count == 0) continue;
        // Culling front faces leaves the far side of the outline, so that it doesn't cover the
        // mesh.
        material.Bind({&properties, features + " OUTLINE", DrawState{.cull = Cull::Front}});
        mesh.OnGpu().DrawInstanced(m_vectors, kVectorsPerCopy, part.outlined.first, part.outlined.count);
    }
}

}  // namespace engine
