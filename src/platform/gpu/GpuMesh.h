#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// Vertex and index buffers for a pass with its own `ShaderProgram`. Vertices are interleaved floats.
///
///     GpuMesh quad({3, 2});  // location 0: x, y, z; location 1: u, v
///     quad.setVertices(corners);
///     quad.setIndices(GpuMesh::quadIndices(1));
///     program.use();
///     gpu.bindTexture(0, texture);
///     gpu.setBlendMode(BlendMode::NORMAL);
///     quad.draw();
///
/// Each pass sets the blend mode and textures it needs; depth test, culling and scissor are off between passes.
class GpuMesh {
public:
    /// The number of floats of each vertex input, and of each input that advances once an instance. Locations count
    /// through both lists.
    explicit GpuMesh(const std::vector<int>& vertexInputs, const std::vector<int>& instanceInputs = {});
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    /// The triangles (0, 1, 2) and (0, 2, 3) for each group of four vertices.
    static std::vector<uint32_t> quadIndices(int quads);

    void setVertices(std::span<const float> vertices);
    void setIndices(std::span<const uint32_t> indices);
    void setInstances(std::span<const float> instances);

    /// Draws with the current program: the first `triangles`, or all of them for -1.
    void draw(int triangles = -1, int instances = 1) const;
    /// Draws `triangles` of them from the one at `first` on, as far as there are.
    void drawRange(int first, int triangles, int instances = 1) const;

private:
    void drawTriangles(int first, int triangles, int instances) const;

    unsigned mArray = 0;
    unsigned mVertices = 0;
    unsigned mIndices = 0;
    unsigned mInstances = 0;
    int mTriangles = 0;
};
