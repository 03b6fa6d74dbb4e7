#pragma once

#include "engine/render/Gpu.h"
#include "engine/render/PropertyBlock.h"

#include <span>

namespace engine {

/// One compiled variant of a shader. The setters act on the program in use, and skip names that it lacks.
class ShaderProgram {
public:
    struct Uniform {
        PropertyId id;
        int location;
        int components;  ///< 0 for a texture; -1 for what is set by hand only: integers, matrices and arrays.
    };

    bool IsLinked() const { return m_program.Exists(); }
    void Link(const std::string& name, const std::string& source);
    void Use();
    const std::vector<Uniform>& Uniforms() const { return m_uniforms; }

    void SetInt(PropertyId id, int value) const;
    void SetFloats(PropertyId id, std::span<const float> values) const;
    void SetVectors(PropertyId id, std::span<const Vec4> values) const;
    void SetMatrix(PropertyId id, const Mat4& value) const;

private:
    void ListUniforms();
    int Location(PropertyId id) const;

    GpuHandle m_program{GpuHandle::Kind::Program};
    std::vector<Uniform> m_uniforms;
};

}  // namespace engine
