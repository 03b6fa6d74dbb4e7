/*
 * Renders a model once into a texture and keeps the result for later uploads. Upload draws into a
 * temporary target, then copies that into the lasting picture, through the outline material if an
 * outline is wanted.
 */
#include "engine/render/ModelPicture.h"

#include "engine/render/Material.h"
#include "engine/render/ModelAsset.h"
#include "engine/render/ModelQueue.h"
#include "engine/render/Rendering.h"

namespace engine {

unsigned ModelPicture::Upload() {
    if (!m_picture || !m_picture->HasPicture()) {
        RenderTexture bare(Size(), TextureFormat::Rgba, 4);
        Draw(bare);
        Material outliner("Hidden/UI_3D_Outline_High");
        outliner.SetFloat("_OutlineSize", outline);
        m_picture.emplace(Size()).mipmaps = true;
        Rendering::Blit(bare, *m_picture, outline > 0 ? &outliner : nullptr);
        m_picture->ReleaseDepth();
    }
    return m_picture->Upload();
}

void ModelPicture::Draw(RenderTexture& target) const {
    Mesh& mesh = model->GetMesh();
    std::vector<Vec3> points;
    for (const MeshVertex& vertex : mesh.vertices) points.push_back(vertex.position + vertex.outline);
    Viewpoint eye = Viewpoint::Framing(points, Euler(view), Size(), zoom);
    // The orthographic size is half the picture's height, hence the 2: with size 1.5, a pan of 0.5
    // moves the eye 1.5 units.
    eye.position += eye.rotation * Vec3(pan * (2 * eye.orthographicSize), 0);

    std::vector<Material*> materials(model->Materials().begin(), model->Materials().end());
    if (material) materials[0] = material;
    PropertyBlock colors;
    for (const auto& [entry, color] : palette) colors.SetColor(PaletteProperty(entry), color);

    const DrawTarget scope(target);
    RenderPass pass(eye, RenderSettings::Studio(eye.rotation));
    // The queue keeps pointers to the mesh and colours, so both must outlive Execute.
    pass.Models().Add(mesh, {materials, &colors}, Mat4(1));
    pass.Execute();
}

}  // namespace engine
