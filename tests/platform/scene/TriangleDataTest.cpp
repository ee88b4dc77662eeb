/*
 * Builds cubes, squares and degenerate triangles, and checks which triangles count as visible from
 * both sides and which indices are drawn for a given set of facings. A closed surface wound
 * outward needs one sense only; everything else is drawn in both. The expected numbers follow from
 * two triangles to a face.
 */
#include "platform/scene/Geometry3D.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Faces share no vertices, so a cube counts as closed only if corners are matched by position, not
// by index.
struct Triangles {
    std::vector<TriangleData::Vertex> vertices;
    std::vector<uint32_t> indices;

    /// A square face of 2 by 2, counter-clockwise seen from the side that `normal` points to.
    void addFace(glm::vec3 centre, glm::vec3 normal, bool outward = true) {
        const int axis = normal.x != 0 ? 0 : normal.y != 0 ? 1 : 2;
        glm::vec3 across(0);
        glm::vec3 up(0);
        across[(axis + 1) % 3] = 1;
        up[(axis + 2) % 3] = 1;
        // Taken in cyclic order, the two axes turn counter-clockwise round the positive normal:
        // for y they are z and x. A negative normal reverses that, and so does asking for an
        // inward face; both together cancel out.
        if ((normal[axis] < 0) == outward)
            std::swap(across, up);
        const auto first = uint32_t(vertices.size());
        for (const glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)})
            vertices.push_back({centre + normal + corner.x * across + corner.y * up, normal, corner});
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }

    /// A cube of 2 by 2 by 2, each face with corners of its own.
    void addCube(glm::vec3 centre, bool outward = true, int facesLeftOut = 0) {
        for (int face = facesLeftOut; face < 6; ++face) {
            glm::vec3 normal(0);
            // Faces 0 to 5 are -x, +x, -y, +y, -z, +z; face 3, for instance, has axis 3 / 2 = 1
            // and is odd, so it points to +y. Leaving out one face drops -x.
            normal[face / 2] = face % 2 ? 1.0f : -1.0f;
            addFace(centre, normal, outward);
        }
    }

    int twoSided() const { return TriangleData(vertices, indices).twoSidedTriangles(); }
};

} // namespace

TEST(TriangleData, OnlyClosedSurfacesWoundOutwardAreSeenFromOneSide) {
    struct Case {
        const char* name;
        Triangles triangles;
        int twoSided;
    };
    std::vector<Case> cases;
    const auto add = [&](const char* name, int twoSided, auto build) {
        cases.push_back({name, {}, twoSided});
        build(cases.back().triangles);
    };
    add("a cube", 0, [](Triangles& t) { t.addCube({0, 0, 0}); });
    add("two cubes apart", 0, [](Triangles& t) {
        t.addCube({0, 0, 0});
        t.addCube({5, 0, 0});
    });
    // One missing face opens the surface, so all 10 remaining triangles show both sides, not just
    // those at the hole.
    add("a cube without a face", 10, [](Triangles& t) { t.addCube({0, 0, 0}, true, 1); });
    add("a cube wound inward", 12, [](Triangles& t) { t.addCube({0, 0, 0}, false); });
    // Surfaces are judged apart: the square's 2 triangles do not affect the cube.
    add("a cube and a square apart", 2, [](Triangles& t) {
        t.addCube({0, 0, 0});
        t.addFace({5, 0, 0}, {0, 1, 0});
    });
    // The extra square coincides with the cube's top, so its edges belong to more than two
    // triangles and all 12 + 2 count as two-sided.
    add("a cube with a face twice", 14, [](Triangles& t) {
        t.addCube({0, 0, 0});
        t.addFace({0, 0, 0}, {0, 1, 0});
    });
    add("a triangle with two corners in one place", 1, [](Triangles& t) {
        t.vertices = {{{0, 0, 0}}, {{1, 0, 0}}, {{1, 0, 0}}};
        t.indices = {0, 1, 2};
    });
    for (const Case& c : cases)
        EXPECT_EQ(c.triangles.twoSided(), c.twoSided) << c.name;
}

TEST(TriangleData, DrawsTheTrianglesOfTheFacingsSeenInTheirOrderAndNeverThoseWithoutArea) {
    Triangles t;
    t.addCube({0, 0, 0});
    t.addFace({5, 0, 0}, {0, 1, 0});
    const auto first = uint32_t(t.vertices.size());
    // Two corners coincide, so this triangle has no area and must not appear in any list below.
    t.vertices.insert(t.vertices.end(), {{{9, 0, 0}}, {{9, 1, 0}}, {{9, 1, 0}}});
    t.indices.insert(t.indices.end(), {first, first + 1, first + 2});
    const TriangleData data(t.vertices, t.indices);
    ASSERT_EQ(data.facings().size(), 6u) << "the square's two senses face as the cube's top and its bottom";

    const std::vector<uint32_t> everything = data.drawnIndices(std::vector<bool>(6, true));
    EXPECT_EQ(everything.size(), (12 + 2 * 2) * 3u) << "the cube once, the square in both senses";
    size_t drawn = 0;
    for (size_t facing = 0; facing < 6; ++facing) {
        std::vector<bool> seen(6, false);
        seen[facing] = true;
        const std::vector<uint32_t> indices = data.drawnIndices(seen);
        // Up and down each get 2 triangles of the cube and 2 of the square, 12 indices; the other
        // four facings get 6.
        EXPECT_EQ(indices.size(), data.facings()[facing].y > 0.5f || data.facings()[facing].y < -0.5f ? 12u : 6u);
        auto next = everything.begin();
        for (size_t corner = 0; corner < indices.size(); corner += 3) {
            const auto position = [&](size_t i) { return t.vertices[indices[corner + i]].position; };
            // The winding of the drawn corners must itself give the facing, which shows that the
            // square's reverse sense is really turned round.
            const glm::vec3 across = glm::normalize(glm::cross(position(1) - position(0), position(2) - position(0)));
            EXPECT_LT(glm::length(across - data.facings()[facing]), 1e-6f) << "facing " << facing;
            // Searching on from the previous match proves that the order is kept; the multiple of
            // 3 rules out a match across two triangles.
            next = std::search(next, everything.end(), &indices[corner], &indices[corner] + 3);
            EXPECT_TRUE(next != everything.end() && (next - everything.begin()) % 3 == 0)
                << "in their own place in the order; facing " << facing;
        }
        drawn += indices.size();
    }
    // 2 * 12 + 4 * 6 = 48, so each triangle belongs to exactly one facing.
    EXPECT_EQ(drawn, everything.size());
}
