/*
 * Keeps vertices, indices and per-instance numbers in GL buffers joined by one vertex array, and
 * draws them as instanced triangles. The constructor describes the layout once, the setters then
 * only refill buffers, and both draw calls end in `drawTriangles`, which clamps the range to the
 * indices set last. A `GpuContext` must exist first.
 */
#include "platform/gpu/GpuMesh.h"

#include "platform/gpu/GpuContext.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace {

// Records its settings in the vertex array bound at the time. A divisor of 0 advances an input per
// vertex, 1 per instance.
void describeInputs(GLuint buffer, const std::vector<int>& sizes, GLuint firstLocation, GLuint divisor) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Inputs are interleaved: sizes 2 and 4 give a stride of 24 bytes and offsets 0 and 8.
    const int stride = std::accumulate(sizes.begin(), sizes.end(), 0) * int(sizeof(float));
    GLuint location = firstLocation;
    size_t offset = 0;
    for (const int size : sizes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
        glVertexAttribDivisor(location++, divisor);
        offset += size_t(size) * sizeof(float);
    }
}

void fillArrayBuffer(GLuint buffer, std::span<const float> numbers) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Replaces the whole storage, so the amount may differ from call to call.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(numbers.size_bytes()), numbers.data(), GL_DYNAMIC_DRAW);
}

} // namespace

GpuMesh::GpuMesh(const std::vector<int>& vertexInputs, const std::vector<int>& instanceInputs) {
    if (!GpuContext::exists())
        throw std::logic_error("a mesh needs a GPU context");
    glGenVertexArrays(1, &mArray);
    glGenBuffers(1, &mVertices);
    glGenBuffers(1, &mIndices);
    glGenBuffers(1, &mInstances);
    glBindVertexArray(mArray);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndices);
    describeInputs(mVertices, vertexInputs, 0, 0);
    // Instance inputs take the locations after the vertex inputs: with two of those, they start at
    // 2.
    describeInputs(mInstances, instanceInputs, GLuint(vertexInputs.size()), 1);
}

GpuMesh::~GpuMesh() {
    if (!GpuContext::exists())
        return;
    glDeleteVertexArrays(1, &mArray);
    for (const GLuint buffer : {mVertices, mIndices, mInstances})
        glDeleteBuffers(1, &buffer);
}

std::vector<uint32_t> GpuMesh::quadIndices(int quads) {
    std::vector<uint32_t> indices;
    indices.reserve(size_t(quads) * 6);
    // The triangles share the diagonal; the second quad gets 4, 5, 6, 4, 6, 7.
    for (uint32_t first = 0; first < uint32_t(quads) * 4; first += 4)
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    return indices;
}

void GpuMesh::setVertices(std::span<const float> vertices) {
    fillArrayBuffer(mVertices, vertices);
}

void GpuMesh::setInstances(std::span<const float> instances) {
    fillArrayBuffer(mInstances, instances);
}

void GpuMesh::setIndices(std::span<const uint32_t> indices) {
    // The vertex array remembers its index buffer, so binding the array selects `mIndices` for the
    // upload.
    glBindVertexArray(mArray);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), GL_STATIC_DRAW);
    mTriangles = int(indices.size() / 3);
}

void GpuMesh::draw(int triangles, int instances) const {
    // A negative count means all triangles.
    drawTriangles(0, triangles < 0 ? mTriangles : triangles, instances);
}

void GpuMesh::drawRange(int first, int triangles, int instances) const {
    drawTriangles(first, triangles, instances);
}

void GpuMesh::drawTriangles(int first, int triangles, int instances) const {
    GpuContext& gpu = GpuContext::current();
    first = std::clamp(first, 0, mTriangles);
    // With 10 triangles, asking for 5 from 8 draws 2.
    const int count = std::clamp(triangles, 0, mTriangles - first);
    if (count == 0 || instances <= 0 || !gpu.isDrawing())
        return;
    glBindVertexArray(mArray);
    // The start is a byte offset: triangle 8 begins at 8 * 3 * 4 = 96.
    glDrawElementsInstanced(GL_TRIANGLES, count * 3, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(size_t(first) * 3 * sizeof(uint32_t)), instances);
    gpu.countDrawCall();
}
