/*
 * Builds models from short descriptions and checks them by volume, by error message and by a few
 * pixels of a rendered picture. Nearly all input goes through modelOf, which puts one description
 * into a fresh library and builds its "main".
 */
#include "content/kit/Library.h"

#include "content/kit/Renderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace content::kit;

namespace {

Model modelOf(const std::string& description) {
    Library library;
    library.add("test.model", description);
    return library.build("main");
}

/// Negative when the triangles are wound inside out.
float volumeOf(const Model& model) {
    // Adds the signed volumes of the tetrahedra between the origin and each triangle. For a closed
    // solid the sum does not depend on where it stands.
    float volume = 0;
    for (const auto& [corners, material] : model.triangles)
        volume += glm::dot(corners[0].position, glm::cross(corners[1].position, corners[2].position)) / 6;
    return volume;
}

} // namespace

TEST(ModelLibrary, BuildsClosedSolidsThatFaceOutwards) {
    // The row of 3-k boxes in a stack of three gives 3, 2 and 1; the condition drops the one with
    // i = 2, leaving 5. The formula line is 7 by 2 by 1. A mirrored copy that kept its winding
    // would count as negative.
    const std::pair<const char*, float> CASES[] = {
        {"box 2 3 4 #ffffff", 24},
        {"box 3 3 4 #ffffff top=0,0", 12},
        {"cyl 2 5 #ffffff sides=200", 62.83f},
        {"ball 2 #ffffff sides=200", 33.5f},
        {"prism 2 #ffffff 0,0 4,0 0,3", 12},
        {"beam 1 #ffffff 0,0,0 3,0,4", 10},
        {"hull 10 2 3 #ffffff round=0", 60},
        {"box 1 1 1 #ffffff at=5,5 turn=30 mirror=X+Y", 4},
        {"box 1 1 1 #ffffff row=3-k,2 stack=3,2 if=not(i~2)", 5},
        {"box 1+2*3 of(5,9,2) when(1<2&2<1,9,-1+2) #ffffff", 14},
        {"box 2 2 2 #ffffff\n  paint 1 9 1 #ff0000 pitch=20", 8},
    };
    for (const auto& [line, volume] : CASES)
        EXPECT_NEAR(volumeOf(modelOf(std::string("def main\n  ") + line)), volume, 0.05) << line;
}

TEST(ModelLibrary, NamesTheLineOfAMistake) {
    const std::pair<const char*, const char*> CASES[] = {
        {"bux 1 1 1 0", "unknown piece 'bux'"}, {"box 1 1 size 0", "unknown name 'size'"},
        {"box 1 1", "too few values"},          {"box 1 (1 1 0", "malformed formula"},
        {"part", "'part' needs 'size'"},        {"part 1 sise=2", "'part' has no parameter 'sise'"},
    };
    for (const auto& [line, message] : CASES) {
        const std::string description = std::string("def part size\ndef main\n  ") + line;
        EXPECT_THAT([&] { modelOf(description); }, testing::ThrowsMessage<std::runtime_error>(
                                                       testing::StartsWith(std::string("test.model:3: ") + message)));
    }
}

TEST(ModelRenderer, CentresOnTheOriginAndCastsTheShadowToTheRight) {
    const content::Image picture =
        renderCentred(modelOf("def main\n  box 10 10 40 #ff0000\n  paint 20 20 30 #0000ff at=0,0,20"));
    const auto at = [&](int right, int up) {
        // Offsets count from the middle of the picture. Rows run downwards, so "up" is subtracted.
        return picture.cropped({picture.width() / 2 + right, picture.height() / 2 - up, 1, 1}).at(0, 0);
    };
    EXPECT_GT(at(0, 5).r, 100);
    // The paint colours the upper end of the box but, though wider than the box, adds no body:
    // just above, the picture is empty.
    EXPECT_GT(at(0, 41).b, 100);
    EXPECT_EQ(at(0, 45).a, 0);
    EXPECT_GT(at(25, 5).a, 60);
    EXPECT_LT(at(-25, 5).a, 10);
}
