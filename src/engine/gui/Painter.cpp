/*
 * Turns the GUI library's draw lists into triangles for the engine's batcher. Collect runs for
 * each pass but submits only to the overlay, and the submitted callback then runs Paint. Paint
 * first brings the glyph texture up to date, then converts each draw command into one batch with
 * its own texture and scissor. The library's top-down y is flipped on the way, for vertices and
 * clip rectangles alike.
 */
#include "engine/gui/Painter.h"

#include <imgui.h>

#include "engine/gui/Glyphs.h"
#include "engine/render/Batcher.h"
#include "engine/render/RenderPass.h"

namespace engine::gui {
namespace {

constexpr int kOverEveryCanvas = 1'000'000;

/// The library counts y from the top of the screen, the overlay from its bottom.
Vertex2D ToVertex(const ImDrawVert& vertex, float screenHeight) {
    const auto channel = [&](int shift) { return static_cast<std::uint8_t>(vertex.col >> shift); };
    return {
        {vertex.pos.x, screenHeight - vertex.pos.y, 0},
        {vertex.uv.x, vertex.uv.y},
        {channel(IM_COL32_R_SHIFT), channel(IM_COL32_G_SHIFT), channel(IM_COL32_B_SHIFT), channel(IM_COL32_A_SHIFT)}};
}

// The clip holds left, top, right and bottom, so its bottom edge becomes the lower corner. With a
// screen height of 600, the clip (10, 20, 110, 70) gives the corner (10, 530) and the size 100 by
// 50. An inverted clip comes out with size 0.
PixelRect ToScissor(const ImVec4& clip, float screenHeight) {
    const glm::ivec2 from(clip.x, screenHeight - clip.w);
    const glm::ivec2 size = glm::max(glm::ivec2(clip.z, screenHeight - clip.y) - from, 0);
    return {from.x, from.y, size.x, size.y};
}

}  // namespace

Painter::Painter(const Glyphs& glyphs) : m_glyphs(glyphs), m_glyphTexture(glyphs.Picture().size) {
    SetShown(true);
}

void Painter::Collect(RenderPass& pass) {
    // The draw data is null until the library has rendered a frame, and Paint dereferences it
    // unchecked.
    if (pass.IsOverlay() && ImGui::GetDrawData()) pass.SubmitScreen(kOverEveryCanvas, [this] { Paint(); });
}

void Painter::Paint() {
    // The glyph pixels are uploaded only when their revision differs from the one seen last.
    if (std::exchange(m_glyphRevision, m_glyphs.Revision()) != m_glyphs.Revision()) {
        m_glyphTexture.SetPixels(m_glyphs.Picture().pixels);
    }
    const ImDrawData& data = *ImGui::GetDrawData();
    std::vector<Vertex2D> vertices;
    std::vector<std::uint32_t> indices;
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
        for (const ImDrawCmd& command : list->CmdBuffer) {
            if (command.ElemCount == 0) continue;
            const std::span used(list->IdxBuffer.Data + command.IdxOffset, command.ElemCount);
            // A command uses only part of the list's shared vertices, so just the span from its
            // lowest to its highest index is copied. Indices 40 to 43 copy four vertices and
            // become 0 to 3.
            const auto [first, last] = std::ranges::minmax(used);
            vertices.clear();
            indices.clear();
            for (int i = first; i <= last; ++i) {
                vertices.push_back(ToVertex(list->VtxBuffer.Data[command.VtxOffset + i], data.DisplaySize.y));
            }
            for (const ImDrawIdx index : used) indices.push_back(index - first);
            // A texture id is the address of an engine Texture, as Icon passes it; none means the
            // glyphs.
            Texture* texture = command.TextureId ? static_cast<Texture*>(command.TextureId) : &m_glyphTexture;
            const PixelRect scissor = ToScissor(command.ClipRect, data.DisplaySize.y);
            Batcher::Shared().Add({.texture = texture, .scissor = scissor, .ignoresDepth = true}, vertices, indices);
        }
    }
}

}  // namespace engine::gui
