#pragma once

#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

/// Many copies of a mesh, each of its own colour, for the `copies` shader: one draw a part and one for its outline.
class ColoredCopies {
public:
    void Clear() { m_vectors.clear(); }
    bool IsEmpty() const { return m_vectors.empty(); }
    /// `pose` is read only with a pose texture: two of its rows, the share of the second, and the time of the last hit.
    void Add(const Mat4& toWorld, Color color, Vec4 pose = Vec4(0));
    /// Without `poses` the colour tints the whole of a rigid mesh. With them it replaces a skinned mesh's main colour.
    void Draw(Mesh& mesh, Texture* poses = nullptr) const;

private:
    std::vector<Vec4> m_vectors;
};

}  // namespace engine
