/*
 * Prepares triangles once for cheap drawing, and lets many lightly transformed copies share them.
 * The constructor of `TriangleData` works out tangents, then which triangles belong to closed
 * surfaces, and from that the list of triangles as drawn and the directions they face. A draw
 * passes `gpuMesh` sets of flags, one flag a facing; `drawnIndices` turns each set into indices,
 * which stay on the GPU until other sets are asked for. `Geometry3D` adds only a name and a
 * matrix, so scaling or turning one copy leaves the shared vertices alone.
 */
#include "platform/scene/Geometry3D.h"

#include "platform/gpu/GpuMesh.h"
#include "platform/scene/MeshRenderer.h"

#include <glm/common.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>

namespace {

constexpr uint32_t NEVER_SEEN = std::numeric_limits<uint32_t>::max();
/// Directions closer than this in each coordinate count as one, far finer than any margin by which a draw judges them.
constexpr double FACING_STEP = 1.0 / 256;

} // namespace

TriangleData::TriangleData(std::vector<Vertex> vertices, std::vector<uint32_t> indices)
    : mVertices(std::move(vertices)), mIndices(std::move(indices)) {
    for (const Vertex& vertex : mVertices)
        mRadius = std::max(mRadius, glm::length(vertex.position));
    // The order matters from here on: `findFacings` reads both `mClosed` and `mTwoSided`.
    computeTangents();
    mClosed = findClosedTriangles();
    mTwoSided = int(std::ranges::count(mClosed, false));
    findFacings();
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
        // Corners whose texture coordinates lie on one line give no direction, and would divide by
        // nearly zero below.
        if (std::abs(area) < TINY)
            continue;
        // Solves the two edges for the direction in which u grows while v stands still. If b lies
        // at (1, 0) and c at (0, 1) from a in texture space, the area is 1 and the result is
        // simply b - a.
        const glm::vec3 alongU = ((b.position - a.position) * toC.y - (c.position - a.position) * toB.y) / area;
        // Summed, so that a vertex shared by several triangles ends up with a blend of their
        // directions.
        for (Vertex* corner : {&a, &b, &c})
            corner->tangent += alongU;
    }
    for (Vertex& vertex : mVertices) {
        // Takes out the part along the normal, which leaves the tangent in the surface's plane.
        // This relies on normals of length 1.
        glm::vec3 tangent = vertex.tangent - vertex.normal * glm::dot(vertex.normal, vertex.tangent);
        // A face that takes its colour from one texel has no direction of its own; any one in its plane will do.
        if (glm::dot(tangent, tangent) < TINY)
            tangent =
                glm::cross(vertex.normal, std::abs(vertex.normal.y) < 0.5f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1));
        vertex.tangent = glm::normalize(tangent);
    }
}

/// A surface is closed when each of its edges joins exactly two of its triangles, which run along it in opposite
/// senses, and it is wound outward when the volume that it encloses comes out positive.
std::vector<bool> TriangleData::findClosedTriangles() const {
    const size_t triangles = mIndices.size() / 3;
    // Corners in the same place are one point of the surface, whatever their normals and texture coordinates.
    std::map<std::array<float, 3>, uint32_t> places;
    std::vector<uint32_t> pointOf(mVertices.size());
    for (size_t i = 0; i < mVertices.size(); ++i) {
        const glm::vec3& position = mVertices[i].position;
        // `try_emplace` leaves an existing entry alone, so a repeated position gets the number
        // that its first vertex was given.
        pointOf[i] = places.try_emplace({position.x, position.y, position.z}, uint32_t(places.size())).first->second;
    }
    // A forest in which the points of one connected surface share a root. Flags and volumes below
    // are kept at that root, so they may be gathered only after all edges have joined their
    // points.
    std::vector<uint32_t> parent(places.size());
    std::iota(parent.begin(), parent.end(), 0);
    const auto surfaceOf = [&](uint32_t point) {
        // Halves the path while climbing, which keeps later searches short.
        while (parent[point] != point)
            point = parent[point] = parent[parent[point]];
        return point;
    };
    const auto cornerOf = [&](size_t triangle, size_t corner) { return pointOf[mIndices[triangle * 3 + corner]]; };

    std::map<std::pair<uint32_t, uint32_t>, int> edges;
    for (size_t triangle = 0; triangle < triangles; ++triangle) {
        for (size_t corner = 0; corner < 3; ++corner) {
            const uint32_t from = cornerOf(triangle, corner);
            const uint32_t to = cornerOf(triangle, (corner + 1) % 3);
            parent[surfaceOf(from)] = surfaceOf(to);
            // Counted with its direction: two neighbours wound alike run along their common edge
            // as (3, 7) and (7, 3), each once.
            ++edges[{from, to}];
        }
    }
    std::vector<bool> sound(places.size(), true);
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        // An edge from a point to itself comes from a triangle with two corners in one place. One
        // bad edge spoils the whole surface, including parts that are joined to it by a single
        // point.
        if (edge.first == edge.second || count != 1 || back == edges.end() || back->second != 1)
            sound[surfaceOf(edge.first)] = false;
    }
    std::vector<double> volume(places.size(), 0);
    for (size_t triangle = 0; triangle < triangles; ++triangle) {
        const auto corner = [&](size_t i) { return glm::dvec3(mVertices[mIndices[triangle * 3 + i]].position); };
        // Adds six times the signed volume between the triangle and the origin. For corners (1, 0,
        // 0), (0, 1, 0), (0, 0, 1) this is 1, and -1 if wound the other way. Over a closed surface
        // the sum does not depend on where the origin lies.
        volume[surfaceOf(cornerOf(triangle, 0))] += glm::dot(corner(0), glm::cross(corner(1), corner(2)));
    }
    std::vector<bool> closed(triangles);
    for (size_t triangle = 0; triangle < triangles; ++triangle) {
        const uint32_t surface = surfaceOf(cornerOf(triangle, 0));
        closed[triangle] = sound[surface] && volume[surface] > 0;
    }
    return closed;
}

void TriangleData::findFacings() {
    // One place for each triangle and a second for each two-sided one, three indices apiece.
    mDrawn.reserve((mClosed.size() + size_t(mTwoSided)) * 3);
    for (size_t triangle = 0; triangle < mClosed.size(); ++triangle) {
        const uint32_t* corners = &mIndices[triangle * 3];
        mDrawn.insert(mDrawn.end(), {corners[0], corners[1], corners[2]});
        // The other sense begins at the corner where the renderer begins a triangle that faces away.
        if (!mClosed[triangle])
            mDrawn.insert(mDrawn.end(), {corners[1], corners[0], corners[2]});
    }
    std::map<std::array<int, 3>, uint32_t> facingByStep;
    mFacingOf.reserve(mDrawn.size() / 3);
    for (size_t first = 0; first < mDrawn.size(); first += 3) {
        const glm::dvec3 a(mVertices[mDrawn[first]].position);
        const glm::dvec3 b(mVertices[mDrawn[first + 1]].position);
        const glm::dvec3 c(mVertices[mDrawn[first + 2]].position);
        // Such a triangle still takes an entry, because `mFacingOf` must stay in step with
        // `mDrawn`.
        if (a == b || b == c || c == a) {
            mFacingOf.push_back(NEVER_SEEN);
            continue;
        }
        const glm::dvec3 across = glm::cross(b - a, c - a);
        const double length = glm::length(across);
        // Three distinct corners on one line have no direction either, but get the zero vector.
        // Its cosine with any eye direction is 0, so the renderer keeps the triangle.
        const glm::dvec3 facing = length > 0 && std::isfinite(length) ? across / length : glm::dvec3(0);
        // Rounds each coordinate to a grid: 0.707 and 0.708 both give step 181. Triangles on the
        // same step share the exact direction of the first one met.
        const std::array<int, 3> step{int(std::lround(facing.x / FACING_STEP)),
                                      int(std::lround(facing.y / FACING_STEP)),
                                      int(std::lround(facing.z / FACING_STEP))};
        const auto [place, isNew] = facingByStep.try_emplace(step, uint32_t(mFacings.size()));
        if (isNew)
            mFacings.emplace_back(facing);
        mFacingOf.push_back(place->second);
    }
}

std::vector<uint32_t> TriangleData::drawnIndices(const std::vector<bool>& seen) const {
    // Read once into bytes: the flags are asked for once a triangle.
    std::vector<uint8_t> shown(mFacings.size() + 1, 0);
    for (size_t facing = 0; facing < mFacings.size() && facing < seen.size(); ++facing)
        shown[facing] = seen[facing];
    const size_t never = mFacings.size();
    // Sized for the case that everything is shown, then cut to what was written, so the loop never
    // has to grow it.
    std::vector<uint32_t> drawn(mDrawn.size());
    uint32_t* next = drawn.data();
    const uint32_t* corners = mDrawn.data();
    for (const uint32_t facing : mFacingOf) {
        if (shown[facing == NEVER_SEEN ? never : facing]) {
            next[0] = corners[0];
            next[1] = corners[1];
            next[2] = corners[2];
            next += 3;
        }
        // Moves on for skipped triangles too, to stay level with `mFacingOf`.
        corners += 3;
    }
    drawn.resize(size_t(next - drawn.data()));
    return drawn;
}

GpuMesh& TriangleData::gpuMesh(const std::vector<std::vector<bool>>& seen, std::vector<DrawnRange>& ranges) {
    // The first call always goes on to send indices, even for an empty `seen`, which would equal
    // the still empty `mSeenOnGpu`.
    if (!mGpuMesh) {
        mGpuMesh = MeshRenderer::makeGpuMesh();
        std::vector<float> packed;
        packed.reserve(mVertices.size() * 11);
        for (const auto& [position, normal, uv, tangent] : mVertices) {
            // Eleven floats a vertex in groups of 4, 4 and 3, the layout that `makeGpuMesh`
            // declares: u rides behind the position and v behind the normal.
            packed.insert(packed.end(), {position.x, position.y, position.z, uv.x, normal.x, normal.y, normal.z, uv.y,
                                         tangent.x, tangent.y, tangent.z});
        }
        mGpuMesh->setVertices(packed);
    } else if (seen == mSeenOnGpu) {
        ranges = mRangesOnGpu;
        return *mGpuMesh;
    }
    std::vector<uint32_t> indices;
    ranges.clear();
    for (const std::vector<bool>& facings : seen) {
        const std::vector<uint32_t> drawn = drawnIndices(facings);
        // Counted in triangles, not indices: sets of 12 and 5 triangles give {0, 12} and {12, 5}.
        ranges.push_back({int(indices.size() / 3), int(drawn.size() / 3)});
        indices.insert(indices.end(), drawn.begin(), drawn.end());
    }
    mGpuMesh->setIndices(indices);
    mSeenOnGpu = seen;
    mRangesOnGpu = ranges;
    return *mGpuMesh;
}

Geometry3D::Geometry3D(std::string name, std::shared_ptr<TriangleData> triangles)
    : mName(std::move(name)), mTriangles(std::move(triangles)) {}

void Geometry3D::dispose() {
    // Gives up this copy's share only; the triangles live on while another copy holds them.
    mTriangles.reset();
    Object::dispose();
}

Ref<Geometry3D> Geometry3D::clone() const {
    const auto copy = make<Geometry3D>(mName, mTriangles);
    copy->mTransform = mTransform;
    return copy;
}

void Geometry3D::scale(double factor) {
    // Multiplied from the left, so it applies after all earlier scaling and turning.
    mTransform = glm::scale(glm::mat4(1), glm::vec3(float(factor))) * mTransform;
}

void Geometry3D::rotate(double degrees, glm::vec3 axis) {
    // The axis is that of the surrounding space, not one carried along by earlier turns.
    mTransform = glm::rotate(glm::mat4(1), float(glm::radians(degrees)), axis) * mTransform;
}

Box3D Geometry3D::bounds() const {
    // Disposed or empty geometry gives a box of no size at the origin.
    if (!mTriangles || mTriangles->vertices().empty())
        return {};
    constexpr float FAR_AWAY = std::numeric_limits<float>::max();
    // Starts inside out, so that the first vertex replaces both corners.
    Box3D box{glm::vec3(FAR_AWAY), glm::vec3(-FAR_AWAY)};
    for (const TriangleData::Vertex& vertex : mTriangles->vertices()) {
        // Each vertex is transformed by itself, which keeps the box tight after a turn, where
        // transforming the corners of an untransformed box could make it too large.
        const glm::vec3 position(mTransform * glm::vec4(vertex.position, 1));
        box = {glm::min(box.min, position), glm::max(box.max, position)};
    }
    return box;
}
