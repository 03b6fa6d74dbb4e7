/*
 * Collects the models of a pass into batches and later draws each batch with one instanced call
 * per layer. The Add methods cull and append instance rows, either to a batch of their own or to
 * one found by part, material and mirroring. SubmitBatches then queues a draw for each batch with
 * visible copies, and one more that draws all shadows together. The queued draws refer back to
 * this queue, so it must outlive them and take no more models meanwhile.
 */
#include "engine/render/ModelQueue.h"

#include "engine/platform/Quality.h"
#include "engine/render/Material.h"
#include "engine/render/ModelAsset.h"
#include "engine/render/Shader.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr int kVectorsPerInstance = 4;
// Three rows for each bone and three for the matrix of no bone: 3 * (47 + 1) = 144.
constexpr std::size_t kMaxBoneRows = 3 * (ModelAsset::kMaxBones + 1);
constexpr float kLowestSun = 0.3f;  // as in the shadow shader

void AppendRows(std::vector<Vec4>& list, const Mat4& matrix) {
    // GLM stores columns, so the transpose makes rows[0] the first row. The fourth row of an
    // affine matrix is always (0, 0, 0, 1) and needn't be sent.
    const Mat4 rows = glm::transpose(matrix);
    list.insert(list.end(), {rows[0], rows[1], rows[2]});
}

void AppendInstance(std::vector<Vec4>& list, const Mat4& toWorld, Vec4 values = {1, 0, 0, 0}) {
    AppendRows(list, toWorld);
    list.push_back(values);
}

bool Mirrors(const Mat4& matrix) {
    // A scale of (-1, 1, 1) has determinant -1 and mirrors; (-1, -1, 1) has 1 and is only a turn.
    return glm::determinant(glm::mat3(matrix)) < 0;
}

}  // namespace

ModelQueue::ModelQueue(RenderPass& pass)
    : m_pass(pass),
      m_hasShadows(pass.Settings().shadowColor.a > 0 && Quality::Current().shadows != ShadowQuality::Off) {
    const Vec3 shine = Euler(pass.Settings().sunAngles) * kForward;
    // For light along (0.6, -0.8, 0) this gives (0.75, -1, 0), so a point at height 2 lands 1.5
    // along x. The lower limit on the divisor keeps a sun near the horizon from stretching shadows
    // without end.
    m_shadowSlant = Flat(shine) / std::max(-shine.y, kLowestSun) - kUp;
}

ModelQueue::Batch& ModelQueue::StartBatch(Mesh& mesh, const MeshPart& part, const ModelLook& look, Vec3 centre) {
    const Material* material = look.materials[std::size_t(part.material)];
    const SortKey key{material->queue, look.sortingLayer, look.sortingOrder, m_pass.DepthOf(centre)};
    // A deque keeps its elements in place as it grows at the end, so m_sharedBatches and the
    // queued draws may hold on to them.
    return m_batches.emplace_back(Batch{&mesh, &part, material, look.properties, key});
}

ModelQueue::Batch& ModelQueue::BatchFor(Mesh& mesh, const MeshPart& part, const ModelLook& look, Vec3 centre,
                                        bool isMirrored, std::size_t boneRows) {
    const Material* material = look.materials[std::size_t(part.material)];
    // Sorted and overlay models need their own place in the order, and a filled property block
    // applies to a whole draw, so none of these can share.
    const bool mayShare = material->queue < Queue::kFirstSorted && !m_pass.IsOverlay() &&
                          (!look.properties || look.properties->IsEmpty());
    Batch* unshared = nullptr;
    Batch*& batch = mayShare ? m_sharedBatches[{&part, material, isMirrored}] : unshared;
    // Skinned copies share a draw for as long as all their bones fit in it.
    if (!batch || batch->boneRows.size() + boneRows > kMaxBoneRows) batch = &StartBatch(mesh, part, look, centre);
    batch->isMirrored = isMirrored;
    return *batch;
}

bool ModelQueue::SeesShadowOf(const Bounds& bounds) const {
    if (!m_hasShadows || bounds.max.y <= 0) return false;
    Bounds shadow;
    // The shadow is widest between the box's lowest point above ground and its top. Flat drops the
    // height, so two opposite corners suffice: x from 0 to 1, y from 0 to 2 and a slant of 0.75
    // give a shadow from 0 to 2.5.
    for (float height : {std::max(bounds.min.y, 0.0f), bounds.max.y})
        for (Vec3 corner : {bounds.min, bounds.max}) shadow.Include(Flat(corner + m_shadowSlant * height));
    return m_pass.Sees(shadow);
}

void ModelQueue::Add(Mesh& mesh, const ModelLook& look, const Mat4& toWorld) {
    for (const MeshPart& part : mesh.parts) {
        const Bounds bounds = part.bounds.Transformed(toWorld);
        const bool isSeen = m_pass.Sees(bounds);
        const bool casts = part.casters.count > 0 && look.castsShadows && SeesShadowOf(bounds);
        // A part out of sight may still throw its shadow into view; its batch then gets a caster
        // but no instance.
        if (!isSeen && !casts) continue;
        Batch& batch = BatchFor(mesh, part, look, bounds.Centre(), Mirrors(toWorld));
        if (isSeen) AppendInstance(batch.instances, toWorld);
        if (casts) AppendInstance(batch.casters, toWorld);
    }
}

void ModelQueue::AddSkinned(Mesh& mesh, const ModelLook& look, std::span<const Mat4> skin, const Bounds& worldBounds) {
    // The figure is culled as a whole, since a part's box at rest doesn't tell where its bones
    // have taken it.
    if (!m_pass.Sees(worldBounds)) return;
    for (const MeshPart& part : mesh.parts) {
        Batch& batch = BatchFor(mesh, part, look, worldBounds.Centre(), Mirrors(skin[0]), 3 * skin.size());
        // The second value is where this copy's rows begin, so it must be read before they are
        // appended. With 6 matrices a copy, the first starts at 0 and the second at 18.
        const Vec4 values(1, batch.boneRows.size(), look.dissolve, 0);
        for (const Mat4& matrix : skin) AppendRows(batch.boneRows, matrix);
        AppendInstance(batch.instances, skin[0], values);
        if (part.casters.count > 0 && look.castsShadows && m_hasShadows) AppendInstance(batch.casters, skin[0], values);
    }
}

void ModelQueue::AddCopies(Mesh& mesh, const ModelLook& look, std::span<const Mat4> toWorld,
                           std::span<const float> values) {
    if (toWorld.empty()) return;
    for (const MeshPart& part : mesh.parts) {
        Batch& batch = StartBatch(mesh, part, look, Vec3(toWorld[0][3]));
        // Copies beyond the end of values get 1.
        for (std::size_t copy = 0; copy < toWorld.size(); ++copy)
            if (m_pass.Sees(part.bounds.Transformed(toWorld[copy])))
                AppendInstance(batch.instances, toWorld[copy], {copy < values.size() ? values[copy] : 1, 0, 0, 0});
    }
}

void ModelQueue::AddBlobShadow(Vec3 position, float radius) {
    // A spot slips a little way along the light, and shrinks as its owner leaves the ground.
    constexpr float kSlip = 0.3f, kShrinkPerUnit = 0.12f;
    // At height 5 the divisor is 1.6, so a radius of 0.8 becomes 0.5.
    radius /= 1 + kShrinkPerUnit * std::max(position.y, 0.0f);
    const Vec3 centre = Flat(position + m_shadowSlant * (radius * kSlip));
    if (!m_hasShadows || position.y < -radius || !m_pass.Sees(Bounds::Around(centre, Vec3(radius)))) return;
    // The rows of a matrix that lays the upright quad on the ground.
    m_blobs.insert(m_blobs.end(), {{2 * radius, 0, 0, centre.x}, Vec4(0), {0, 2 * radius, 0, centre.z}, Vec4(1)});
}

void ModelQueue::SubmitBatches() {
    for (const Batch& batch : m_batches)
        if (!batch.instances.empty()) m_pass.Submit(batch.key, [&batch] { Draw(batch); });
    if (m_hasShadows) m_pass.Submit({Queue::kShadows}, [this] { DrawShadows(); });
}

void ModelQueue::DrawLayer(const Batch& batch, const Material& material, std::string features, DrawState state,
                           std::span<const Vec4> instances, IndexRange triangles) {
    static const PropertyId kBoneRows = "uBoneRows";
    if (!batch.boneRows.empty()) features += " SKINNED";
    // Mirroring reverses the winding of triangles, so the side to cull must change too, including
    // the one that Draw picks for outlines.
    if (batch.isMirrored && state.cull != Cull::Off) state.cull = state.cull == Cull::Back ? Cull::Front : Cull::Back;
    const ShaderProgram& program = material.Bind({batch.properties, std::move(features), state});
    batch.mesh->BindPalette(program, material, batch.properties);
    program.SetVectors(kBoneRows, batch.boneRows);
    batch.mesh->OnGpu().DrawInstanced(instances, kVectorsPerInstance, triangles.first, triangles.count);
}

void ModelQueue::Draw(const Batch& batch) {
    const Material& material = *batch.material;
    DrawLayer(batch, material, "", material.state, batch.instances, batch.part->all);
    // The outline is the inside of a swollen copy, which the model itself must hide.
    if (batch.part->outlined.count > 0 && material.state.depth == DepthMode::Write &&
        material.GetShader().HasFeature("OUTLINE"))
        DrawLayer(batch, material, "OUTLINE", {material.state.blend, DepthMode::Write, Cull::Front}, batch.instances,
                  batch.part->outlined);
}

void ModelQueue::DrawShadows() {
    const Material& shadow = Material::Default("shadow");
    // The stencil lets cast shadows darken each pixel once, however many fall on it.
    glEnable(GL_STENCIL_TEST);
    // The first shadow on a pixel finds 0, passes and leaves 1, so the next one fails there.
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    for (const Batch& batch : m_batches)
        if (!batch.casters.empty()) DrawLayer(batch, shadow, "", shadow.state, batch.casters, batch.part->casters);
    // Blobs are drawn without the stencil test, so they aren't held to one darkening a pixel.
    glDisable(GL_STENCIL_TEST);

    if (!m_blobs.empty()) {
        shadow.Bind({.features = "BLOB"});
        ModelAsset::Quad().GetMesh().OnGpu().DrawInstanced(m_blobs, kVectorsPerInstance);
    }
}

}  // namespace engine
