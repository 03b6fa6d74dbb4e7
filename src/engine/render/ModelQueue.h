#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/RenderPass.h"

#include <deque>
#include <map>

namespace engine {

/// How a mesh is to be drawn. What it points to must last until the pass has run.
struct ModelLook {
    std::span<Material* const> materials;  ///< One for each that the mesh's parts count.
    const PropertyBlock* properties = nullptr;
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    bool castsShadows = true;
    float dissolve = 0;  ///< Of a skinned mesh; see `Model::dissolve`.
};

/// The models of one pass. It culls their parts, gathers opaque copies that look alike into one instanced draw, and
/// adds their outlines and shadows.
class ModelQueue {
public:
    explicit ModelQueue(RenderPass& pass);

    void Add(Mesh& mesh, const ModelLook& look, const Mat4& toWorld);
    /// `skin` takes the vertices of no bone, then those of each bone, from rest to the world.
    void AddSkinned(Mesh& mesh, const ModelLook& look, std::span<const Mat4> skin, const Bounds& worldBounds);
    /// One draw a part, unsorted and without shadows. Each copy's value reaches the shader as `aInstance.x`.
    void AddCopies(Mesh& mesh, const ModelLook& look, std::span<const Mat4> toWorld, std::span<const float> values);
    void AddBlobShadow(Vec3 position, float radius);

    /// Called by the pass when everything has been added.
    void SubmitBatches();

private:
    struct Batch {
        Mesh* mesh;
        const MeshPart* part;
        const Material* material;
        const PropertyBlock* properties;
        SortKey key;
        bool isMirrored = false;
        std::vector<Vec4> instances{};
        std::vector<Vec4> casters{};
        std::vector<Vec4> boneRows{};
    };
    using BatchKey = std::tuple<const MeshPart*, const Material*, bool>;

    Batch& StartBatch(Mesh& mesh, const MeshPart& part, const ModelLook& look, Vec3 centre);
    Batch& BatchFor(Mesh& mesh, const MeshPart& part, const ModelLook& look, Vec3 centre, bool isMirrored,
                    std::size_t boneRows = 0);
    bool SeesShadowOf(const Bounds& bounds) const;
    void DrawShadows();
    static void Draw(const Batch& batch);
    static void DrawLayer(const Batch& batch, const Material& material, std::string features, DrawState state,
                          std::span<const Vec4> instances, IndexRange triangles);

    RenderPass& m_pass;
    bool m_hasShadows;
    Vec3 m_shadowSlant;  // from a point at height 1 to its shadow
    std::deque<Batch> m_batches;
    std::map<BatchKey, Batch*> m_sharedBatches;
    std::vector<Vec4> m_blobs;
};

}  // namespace engine
