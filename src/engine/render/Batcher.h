#pragma once

#include "engine/render/GpuMesh.h"
#include "engine/render/PropertyBlock.h"

namespace engine {

class Material;

struct Vertex2D {
    Vec3 position{};
    Vec2 uv{};
    PackedColor color{255, 255, 255, 255};  ///< Straight alpha.
};

/// Gathers textured triangles, in the space of the current pass, into as few draws as their order allows.
/// Use it inside a submitted draw; the pass flushes it afterwards.
class Batcher {
public:
    /// Triangles of one style share a draw. What it points to must last until the flush.
    struct Style {
        Texture* texture = nullptr;          ///< None: the material's own, or white.
        const Material* material = nullptr;  ///< None: the "ui" shader. Others include "include/flat".
        std::optional<PixelRect> scissor{};
        bool ignoresDepth = false;
        const PropertyBlock* properties = nullptr;

        bool operator==(const Style&) const = default;
    };

    /// The run's batcher.
    static Batcher& Shared();
    Batcher();

    /// `indices` count from the first of `vertices`.
    void Add(const Style& style, std::span<const Vertex2D> vertices, std::span<const std::uint32_t> indices,
             const Mat4* transform = nullptr);
    /// Every four vertices are the corners of a quad, in order round it.
    void AddQuads(const Style& style, std::span<const Vertex2D> vertices, const Mat4* transform = nullptr);
    void Flush();

private:
    std::uint32_t AddVertices(const Style& style, std::span<const Vertex2D> vertices, const Mat4* transform);

    Style m_style;
    std::vector<Vertex2D> m_vertices;
    std::vector<std::uint32_t> m_indices;
    GpuMesh m_mesh;
};

}  // namespace engine
