#pragma once

#include "engine/render/Gpu.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// One input of a vertex shader. Its place in the layout's list is its `location`.
struct VertexAttribute {
    int components = 0;
    std::size_t offset = 0;
    bool isBytes = false;  // unsigned bytes read as 0..1; floats otherwise
};

/// Indexed triangles on the GPU, drawn with the material bound last. Uploading and drawing need a GPU session.
class GpuMesh {
public:
    /// Instance data arrives as `vec4` inputs from this location on.
    static constexpr int kFirstInstanceLocation = 8;
    static constexpr int kMaxInstanceVectors = 8;

    GpuMesh(std::size_t vertexSize, std::vector<VertexAttribute> layout);

    /// False at first, and again in a new session.
    bool IsUploaded() const { return m_vertexArray.Exists(); }

    template <class Vertices>
    void Upload(const Vertices& vertices, std::span<const std::uint32_t> indices) {
        UploadBytes(std::as_bytes(std::span(vertices)), indices);
    }

    /// A negative `indexCount` means all the rest.
    void Draw(int firstIndex = 0, int indexCount = -1);
    /// Draws one copy for every `vectorsPerInstance` entries of `instanceData`.
    void DrawInstanced(std::span<const Vec4> instanceData, int vectorsPerInstance, int firstIndex = 0,
                       int indexCount = -1);

private:
    void UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);
    void DrawCopies(int copies, int firstIndex, int indexCount);

    std::size_t m_vertexSize;
    std::vector<VertexAttribute> m_layout;
    int m_indexCount = 0;
    GpuHandle m_vertexArray{GpuHandle::Kind::VertexArray};
    GpuHandle m_vertices{GpuHandle::Kind::Buffer};
    GpuHandle m_indices{GpuHandle::Kind::Buffer};
    GpuHandle m_instances{GpuHandle::Kind::Buffer};
};

}  // namespace engine
