/*
 * Parses small binary glTF models built in memory, one sound and several damaged. A helper wraps
 * the JSON and one triangle's data into a file image, so each damaged case differs from the good
 * model in a single spot.
 */
#include "platform/scene/ModelFile.h"

#include "base/Text.h"
#include "platform/scene/Geometry3D.h"

#include <gtest/gtest.h>

namespace {

// The 44 bytes of the buffer are 36 for three corners of three floats, 6 for three 16-bit indices
// and 2 of padding. Normals and texture coordinates reuse the bytes of the positions.
constexpr const char* TRIANGLE_MODEL = R"({"asset":{"version":"2.0"},"buffers":[{"byteLength":44}],
    "bufferViews":[{"buffer":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":6}],
    "accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"},
                 {"bufferView":0,"componentType":5126,"count":3,"type":"VEC2"},
                 {"bufferView":1,"componentType":5123,"count":3,"type":"SCALAR"}],
    "meshes":[{"name":"body","primitives":[{"attributes":{"POSITION":0,"NORMAL":0,"TEXCOORD_0":1},"indices":2}]}]})";

std::string binaryModel(std::string json, uint16_t lastIndex = 2) {
    const auto bytesOf = [](const auto& value) {
        return std::string(reinterpret_cast<const char*>(&value), sizeof value);
    };
    const float positions[] = {1, 0, 0, 0, 20, 0, 0, 0, 3};
    const uint16_t indices[] = {0, 1, lastIndex, 0};
    // Chunks must end on a multiple of four bytes, so a text of 410 would be padded with spaces to
    // 412.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const std::string chunks = bytesOf(uint32_t(json.size())) + "JSON" + json + bytesOf(uint32_t(44)) +
                               std::string("BIN\0", 4) + bytesOf(positions) + bytesOf(indices);
    return "glTF" + bytesOf(uint32_t(2)) + bytesOf(uint32_t(12 + chunks.size())) + chunks;
}

} // namespace

TEST(ModelFile, GivesNamedGeometryWhoseCopiesTurnOnTheirOwn) {
    const std::vector<Ref<Geometry3D>> geometries = parseModelFile(binaryModel(TRIANGLE_MODEL));
    ASSERT_EQ(geometries.size(), 1u);
    EXPECT_EQ(geometries[0]->name(), "body");

    geometries[0]->scale(0.5);
    const Ref<Geometry3D> copy = geometries[0]->clone();
    copy->rotate(90, {1, 0, 0});
    // Halving brings the corner at y = 20 to 10, and the quarter turn about x carries it to z =
    // 10. The original keeps its depth of 3 * 0.5 = 1.5.
    EXPECT_NEAR(copy->bounds().max.z, 10, 1e-4);
    EXPECT_NEAR(geometries[0]->bounds().size().z, 1.5, 1e-4);
}

TEST(ModelFile, RefusesDamage) {
    const auto with = [](const char* from, const char* to) {
        return binaryModel(replaceFirst(TRIANGLE_MODEL, from, to));
    };
    // Among these, index 3 points past the corners 0 to 2, and 40 corners would need 480 bytes
    // where the view has 36.
    const std::string damaged[] = {
        "",
        binaryModel(TRIANGLE_MODEL).substr(0, 100),
        binaryModel(TRIANGLE_MODEL, 3),
        with(R"("count":3)", R"("count":40)"),
        with(R"("POSITION":0)", R"("POSITION":9)"),
        with(R"("byteOffset":36)", R"("byteOffset":4000)"),
        with(R"("byteLength":44)", R"("byteLength":44,"uri":"/etc/passwd")"),
    };
    for (const std::string& bytes : damaged)
        EXPECT_TRUE(parseModelFile(bytes).empty()) << &bytes - damaged;
}
