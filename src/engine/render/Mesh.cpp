/*
 * Describes a model's vertices to GL, uploads them when first needed and tells a shader which
 * palette colours to replace. The replacements go out as two lists side by side, entry numbers and
 * colours, in the order of the palette.
 */
#include "engine/render/Mesh.h"

#include "engine/render/Material.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

// The sixth input reads four floats from `paletteEntry` on, so `shade`, `glow` and `gloss` must
// stay right behind it in `MeshVertex`.
Mesh::Mesh()
    : m_gpu(sizeof(MeshVertex), {{3, offsetof(MeshVertex, position)},
                                 {3, offsetof(MeshVertex, normal)},
                                 {3, offsetof(MeshVertex, outline)},
                                 {4, offsetof(MeshVertex, color)},
                                 {2, offsetof(MeshVertex, uv)},
                                 {4, offsetof(MeshVertex, paletteEntry)},
                                 {1, offsetof(MeshVertex, bone)}}) {}

GpuMesh& Mesh::OnGpu() {
    if (!m_gpu.IsUploaded()) m_gpu.Upload(vertices, indices);
    return m_gpu;
}

void Mesh::BindPalette(const ShaderProgram& program, const Material& material, const PropertyBlock* overrides) const {
    static const PropertyId kCount = "uSwapCount", kEntries = "uSwapEntries", kColors = "uSwapColors";
    std::array<float, kMaxSwaps> entries{};
    std::array<Vec4, kMaxSwaps> colors{};
    std::size_t count = 0;
    for (std::size_t index = 0; index < palette.size() && count < kMaxSwaps; ++index) {
        const PropertyBlock::Value* value = overrides ? overrides->Find(palette[index]) : nullptr;
        if (value || (value = material.Find(palette[index]))) {
            // Vertices number their entries from 1, so the colour at palette index 2 is sent as 3.
            // Only replaced entries take up a place; after eight of them the rest of the palette
            // is ignored.
            entries[count] = float(index + 1);
            colors[count++] = value->vector;
        }
    }
    program.SetInt(kCount, int(count));
    program.SetFloats(kEntries, std::span(entries).first(count));
    program.SetVectors(kColors, std::span(colors).first(count));
}

PropertyId PaletteProperty(const std::string& entry) {
    if (entry == "main" || entry.empty()) return kMainColor;
    return "_" + std::string(1, char(std::toupper(entry[0]))) + entry.substr(1) + "Color";
}

}  // namespace engine
