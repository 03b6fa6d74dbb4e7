/*
 * Collects 2D triangles in memory and draws them together for as long as their style stays the
 * same. Both Add functions go through AddVertices, which flushes when the style changes, and then
 * append indices that point at the new vertices. Flush empties the lists, binds the material and
 * draws, so the order of submission is the order of drawing.
 */
#include "engine/render/Batcher.h"

#include "engine/base/RunLocal.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

RunLocal<Batcher> g_shared;

}  // namespace

Batcher& Batcher::Shared() {
    return *g_shared;
}

Batcher::Batcher()
    : m_mesh(sizeof(Vertex2D),
             {{3, offsetof(Vertex2D, position)}, {2, offsetof(Vertex2D, uv)}, {4, offsetof(Vertex2D, color), true}}) {}

std::uint32_t Batcher::AddVertices(const Style& style, std::span<const Vertex2D> vertices, const Mat4* transform) {
    // The flush has to come before the new style is stored, because it draws the waiting triangles
    // with m_style.
    if (style != m_style) Flush();
    m_style = style;
    const std::size_t first = m_vertices.size();
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    // Positions are transformed here rather than in the shader, so that shapes with different
    // matrices can share a draw.
    if (transform)
        for (Vertex2D& vertex : std::span(m_vertices).subspan(first))
            vertex.position = Vec3(*transform * Vec4(vertex.position, 1));
    return std::uint32_t(first);
}

void Batcher::Add(const Style& style, std::span<const Vertex2D> vertices, std::span<const std::uint32_t> indices,
                  const Mat4* transform) {
    const std::uint32_t first = AddVertices(style, vertices, transform);
    // Shifts the caller's indices past the vertices already waiting: with 4 of them, index 2
    // becomes 6.
    for (std::uint32_t index : indices) m_indices.push_back(first + index);
}

void Batcher::AddQuads(const Style& style, std::span<const Vertex2D> vertices, const Mat4* transform) {
    // Splits each quad along the diagonal from its first corner to its third. One to three
    // vertices left over at the end get no indices and aren't drawn.
    for (std::uint32_t at = AddVertices(style, vertices, transform); at + 4 <= m_vertices.size(); at += 4)
        m_indices.insert(m_indices.end(), {at, at + 1, at + 2, at, at + 2, at + 3});
}

void Batcher::Flush() {
    // Taken out first: binding may throw, or run a pass of its own, which flushes too.
    const std::vector<Vertex2D> vertices = std::exchange(m_vertices, {});
    const std::vector<std::uint32_t> indices = std::exchange(m_indices, {});
    // A copy, because a nested pass may add triangles of another style and change m_style.
    const Style style = m_style;
    if (indices.empty()) return;

    const Material& material = style.material ? *style.material : Material::Default("ui");
    // Copied so that the texture can be added without changing the caller's block. The style's
    // texture replaces a main texture already set there.
    PropertyBlock properties = style.properties ? *style.properties : PropertyBlock();
    if (style.texture) properties.SetTexture(kMainTexture, style.texture);
    DrawState state = material.state;
    if (style.ignoresDepth) state.depth = DepthMode::Off;
    material.Bind({.properties = &properties, .state = state});
    Gpu::SetScissor(style.scissor);
    m_mesh.Upload(vertices, indices);
    m_mesh.Draw();
    // Lifts the clipping, which would otherwise carry over to later draws.
    Gpu::SetScissor({});
}

}  // namespace engine
