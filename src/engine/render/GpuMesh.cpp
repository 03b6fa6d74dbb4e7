/*
 * Keeps indexed triangles in GL buffers and draws all or some of them, once or in many instances.
 * An upload has to come before a draw, because it fills the vertex array that records the layout
 * and the index buffer. Both draw methods bind that array and end in `DrawCopies`, which also
 * counts the work.
 */
#include "engine/render/GpuMesh.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

/// GL takes offsets into buffers as pointers.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

GpuMesh::GpuMesh(std::size_t vertexSize, std::vector<VertexAttribute> layout)
    : m_vertexSize(vertexSize), m_layout(std::move(layout)) {}

void GpuMesh::UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    // Read before `Name()` below makes the vertex array, after which `IsUploaded()` is true. A
    // second upload shows that the data changes, so it is hinted as streamed.
    const bool isFirst = !IsUploaded();
    const GLenum usage = isFirst ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    glBindVertexArray(m_vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices.Name());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size()), vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), usage);
    m_indexCount = int(indices.size());
    // Later uploads refill the same buffers, so the pointers recorded the first time still hold.
    for (GLuint location = 0; isFirst && location < m_layout.size(); ++location) {
        const VertexAttribute& attribute = m_layout[location];
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.components, attribute.isBytes ? GL_UNSIGNED_BYTE : GL_FLOAT,
                              attribute.isBytes, GLsizei(m_vertexSize), BufferOffset(attribute.offset));
    }
}

void GpuMesh::Draw(int firstIndex, int indexCount) {
    glBindVertexArray(m_vertexArray.Name());
    DrawCopies(1, firstIndex, indexCount);
}

void GpuMesh::DrawInstanced(std::span<const Vec4> instanceData, int vectorsPerInstance, int firstIndex,
                            int indexCount) {
    glBindVertexArray(m_vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, m_instances.Name());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instanceData.size_bytes()), instanceData.data(), GL_STREAM_DRAW);
    // Goes through all of locations 8 to 15, because the vertex array remembers what an earlier
    // draw enabled. With 3 vectors per instance, 8 to 10 are set, 48 bytes apart from one instance
    // to the next, and 11 to 15 are turned off.
    for (int vector = 0; vector < kMaxInstanceVectors; ++vector) {
        const auto location = GLuint(kFirstInstanceLocation + vector);
        if (vector >= vectorsPerInstance) {
            glDisableVertexAttribArray(location);
            continue;
        }
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, GLsizei(sizeof(Vec4)) * vectorsPerInstance,
                              BufferOffset(sizeof(Vec4) * std::size_t(vector)));
        glVertexAttribDivisor(location, 1);
    }
    // Needs `vectorsPerInstance` above zero; entries short of a whole instance are dropped.
    DrawCopies(int(instanceData.size()) / vectorsPerInstance, firstIndex, indexCount);
}

void GpuMesh::DrawCopies(int copies, int firstIndex, int indexCount) {
    // With 36 indices and `firstIndex` 30, -1 becomes 6.
    if (indexCount < 0) indexCount = m_indexCount - firstIndex;
    if (copies == 0 || indexCount <= 0) return;
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                            BufferOffset(sizeof(std::uint32_t) * std::size_t(firstIndex)), copies);
    ++Gpu::Stats().drawCalls;
    Gpu::Stats().triangles += copies * (indexCount / 3);
}

}  // namespace engine
