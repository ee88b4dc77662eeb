#pragma once

#include "base/Ref.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class GpuMesh;

struct Box3D {
    glm::vec3 min{0};
    glm::vec3 max{0};

    glm::vec3 size() const { return max - min; }
};

/// Triangles that never change, in main memory and, once drawn, on the GPU.
///
/// Each closed surface whose triangles run counter-clockwise seen from outside hides its own far side, so it is drawn
/// with its back faces culled. Every other triangle may be seen from either side: it goes to the GPU twice, once in
/// each sense, so that culling keeps exactly the copy that faces the eye, in the triangle's own place in the order.
///
/// Each triangle as drawn faces one of a few directions (`facings`). A draw that knows that a direction faces away
/// from the eye in every placement it draws leaves those triangles out, which culling would have thrown away after
/// their corners were worked out; a triangle with two corners in one place covers nothing and is never sent.
class TriangleData {
public:
    struct Vertex {
        glm::vec3 position{0};
        glm::vec3 normal{0, 1, 0};
        glm::vec2 uv{0};
        glm::vec3 tangent{0}; ///< Worked out by the constructor.
    };

    /// Every index must name a vertex.
    TriangleData(std::vector<Vertex> vertices, std::vector<uint32_t> indices);
    ~TriangleData();

    const std::vector<Vertex>& vertices() const { return mVertices; }
    /// Of the sphere about the origin that holds all vertices.
    float radius() const { return mRadius; }
    /// Those that do not belong to a closed surface wound outward.
    int twoSidedTriangles() const { return mTwoSided; }
    /// The directions, in the model's own space and of length 1, that the triangles as drawn face: the side from which
    /// they run counter-clockwise. A triangle whose direction cannot be told faces (0, 0, 0).
    const std::vector<glm::vec3>& facings() const { return mFacings; }
    /// Three indices for each triangle as drawn, in order, of those whose facing is marked in `seen` (one flag a
    /// facing).
    std::vector<uint32_t> drawnIndices(const std::vector<bool>& seen) const;
    /// Where the triangles of one set of facings lie in the GPU's indices.
    struct DrawnRange {
        int first = 0;
        int triangles = 0;

        bool operator==(const DrawnRange&) const = default;
    };
    /// Drawn with back faces culled, holding the triangles of `drawnIndices` for each of `seen`, one set after the
    /// other; `ranges` gets where each set's lie.
    GpuMesh& gpuMesh(const std::vector<std::vector<bool>>& seen, std::vector<DrawnRange>& ranges);

private:
    void computeTangents();
    std::vector<bool> findClosedTriangles() const;
    void findFacings();

    std::vector<Vertex> mVertices;
    std::vector<uint32_t> mIndices;
    float mRadius = 0;
    std::vector<bool> mClosed;
    int mTwoSided = 0;
    /// Three indices a triangle as drawn: each closed one once, each other one in both senses.
    std::vector<uint32_t> mDrawn;
    /// For each triangle as drawn, its place in `mFacings`, or `NEVER_SEEN`.
    std::vector<uint32_t> mFacingOf;
    std::vector<glm::vec3> mFacings;
    std::unique_ptr<GpuMesh> mGpuMesh;
    /// What the GPU's indices were made for, and where each set's lie.
    std::vector<std::vector<bool>> mSeenOnGpu;
    std::vector<DrawnRange> mRangesOnGpu;
};

/// The shape of a mesh. Copies share their triangles and keep only how they were scaled and turned, so a copy costs
/// next to nothing and all copies of a model are drawn in one call.
class Geometry3D final : public Object {
public:
    Geometry3D(std::string name, std::shared_ptr<TriangleData> triangles);
    void dispose() override;

    const std::string& name() const { return mName; }
    Ref<Geometry3D> clone() const;
    void scale(double factor);
    /// Turns the vertices, in the sense of `Object3D`'s rotations.
    void rotate(double degrees, glm::vec3 axis);
    Box3D bounds() const;

    /// Null once disposed.
    TriangleData* triangles() const { return mTriangles.get(); }
    const glm::mat4& transform() const { return mTransform; }

private:
    std::string mName;
    std::shared_ptr<TriangleData> mTriangles;
    glm::mat4 mTransform{1};
};
