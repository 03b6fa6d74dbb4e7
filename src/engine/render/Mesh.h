#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/PropertyBlock.h"

namespace engine {

class Material;
class ShaderProgram;

/// As in assets/shaders/include/mesh.glsl.
struct MeshVertex {
    Vec3 position{};  ///< In the model's space, with the bones at rest.
    Vec3 normal{};
    Vec3 outline{};  ///< The step out to the outline; zero without one.
    Vec4 color{1};
    Vec2 uv{};
    float paletteEntry = 0;  ///< 0 for a plain colour, else one more than its index in `Mesh::palette`.
    float shade = 1;         ///< Multiplies the colour, replaced or not.
    float glow = 0;
    float gloss = 0;
    float bone = -1;  ///< An index into the model's bones, or -1 for the model's own object.
};

struct IndexRange {
    int first = 0;
    int count = 0;
};

/// Triangles that draw alike and lie near each other.
struct MeshPart {
    int material = 0;
    IndexRange all{};
    IndexRange casters{};   ///< Those of them that cast a shadow.
    IndexRange outlined{};  ///< Those that have an outline.
    Bounds bounds{};
};

/// The triangles of a model.
class Mesh {
public:
    /// The most palette entries that one draw can replace.
    static constexpr std::size_t kMaxSwaps = 8;

    Mesh();

    /// Uploaded on first use; changes to the lists after that are not seen.
    GpuMesh& OnGpu();
    /// Tells a bound program which palette entries `overrides`, or else the material, replace.
    void BindPalette(const ShaderProgram& program, const Material& material, const PropertyBlock* overrides) const;

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<MeshPart> parts;
    /// The property that replaces each named colour. The first is always the main colour.
    std::vector<PropertyId> palette{kMainColor};
    Bounds bounds;

private:
    GpuMesh m_gpu;
};

/// "_Color" for "main", "_WoodColor" for "wood".
PropertyId PaletteProperty(const std::string& entry);

}  // namespace engine
