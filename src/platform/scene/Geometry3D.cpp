#include "platform/scene/Geometry3D.h"

#include "platform/gpu/GpuMesh.h"
#include "platform/scene/MeshRenderer.h"

#include <glm/common.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

TriangleData::TriangleData(std::vector<Vertex> vertices, std::vector<uint32_t> indices)
    : mVertices(std::move(vertices)), mIndices(std::move(indices)) {
    for (const Vertex& vertex : mVertices)
        mRadius = std::max(mRadius, glm::length(vertex.position));
    computeTangents();
}

TriangleData::~TriangleData() = default;

void TriangleData::computeTangents() {
    constexpr float TINY = 1e-9f;
    for (size_t first = 0; first + 2 < mIndices.size(); first += 3) {
        Vertex& a = mVertices[mIndices[first]];
        Vertex& b = mVertices[mIndices[first + 1]];
        Vertex& c = mVertices[mIndices[first + 2]];
        const glm::vec2 toB = b.uv - a.uv;
        const glm::vec2 toC = c.uv - a.uv;
        const float area = toB.x * toC.y - toC.x * toB.y;
        if (std::abs(area) < TINY)
            continue;
        const glm::vec3 alongU = ((b.position - a.position) * toC.y - (c.position - a.position) * toB.y) / area;
        for (Vertex* corner : {&a, &b, &c})
            corner->tangent += alongU;
    }
    for (Vertex& vertex : mVertices) {
        glm::vec3 tangent = vertex.tangent - vertex.normal * glm::dot(vertex.normal, vertex.tangent);
        // A face that takes its colour from one texel has no direction of its own; any one in its plane will do.
        if (glm::dot(tangent, tangent) < TINY)
            tangent =
                glm::cross(vertex.normal, std::abs(vertex.normal.y) < 0.5f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1));
        vertex.tangent = glm::normalize(tangent);
    }
}

GpuMesh& TriangleData::gpuMesh() {
    if (!mGpuMesh) {
        mGpuMesh = MeshRenderer::makeGpuMesh();
        mGpuMesh->setVertices(
            {reinterpret_cast<const float*>(mVertices.data()), mVertices.size() * sizeof(Vertex) / sizeof(float)});
        mGpuMesh->setIndices(mIndices);
    }
    return *mGpuMesh;
}

Geometry3D::Geometry3D(std::string name, std::shared_ptr<TriangleData> triangles)
    : mName(std::move(name)), mTriangles(std::move(triangles)) {}

void Geometry3D::dispose() {
    mTriangles.reset();
    Object::dispose();
}

Ref<Geometry3D> Geometry3D::clone() const {
    const auto copy = make<Geometry3D>(mName, mTriangles);
    copy->mTransform = mTransform;
    return copy;
}

void Geometry3D::scale(double factor) {
    mTransform = glm::scale(glm::mat4(1), glm::vec3(float(factor))) * mTransform;
}

void Geometry3D::rotate(double degrees, glm::vec3 axis) {
    mTransform = glm::rotate(glm::mat4(1), float(glm::radians(degrees)), axis) * mTransform;
}

Box3D Geometry3D::bounds() const {
    if (!mTriangles || mTriangles->vertices().empty())
        return {};
    constexpr float FAR_AWAY = std::numeric_limits<float>::max();
    Box3D box{glm::vec3(FAR_AWAY), glm::vec3(-FAR_AWAY)};
    for (const TriangleData::Vertex& vertex : mTriangles->vertices()) {
        const glm::vec3 position(mTransform * glm::vec4(vertex.position, 1));
        box = {glm::min(box.min, position), glm::max(box.max, position)};
    }
    return box;
}
