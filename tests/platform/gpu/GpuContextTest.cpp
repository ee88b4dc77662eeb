#include "platform/gpu/GpuContext.h"
#include "platform/gpu/GpuTexture.h"
#include "platform/window/Window.h"
#include "support/platform/GpuTest.h"

namespace {

constexpr uint32_t RED = 0xFF0000, GREEN = 0x00FF00;

using GpuContextTest = GpuTest;

} // namespace

// A teardown has the renderer give back the storage of the textures that it deleted, every level of them, and the
// draws after it still reach the target that was set, inside its scissor.
TEST_F(GpuContextTest, ReleasingDeletedTexturesCountsTheirLevelsAndKeepsTheTargetAndScissor) {
    GpuContext& gpu = testWindow().gpu();
    GpuContext::releaseDeletedTextures();
    ASSERT_EQ(gpu.deletedTextureBytes(), 0U);
    make<GpuTexture>(64, 32, TextureOptions{.mipmaps = true})->dispose();
    EXPECT_EQ(gpu.deletedTextureBytes(), 4U * (64 * 32 + 32 * 16 + 16 * 8 + 8 * 4 + 4 * 2 + 2 * 1 + 1 * 1));

    const auto target = make<GpuTexture>(16, 16);
    gpu.beginFrame(true);
    gpu.setTarget(target.get());
    gpu.clear(RED);
    gpu.setScissor(Rect{0, 0, 8, 8});
    GpuContext::releaseDeletedTextures();
    EXPECT_EQ(gpu.deletedTextureBytes(), 0U);
    gpu.clear(GREEN);
    const Bitmap texels = gpu.readPixels();
    gpu.setTarget(nullptr);
    EXPECT_EQ(texels.pixel(2, 2).rgb(), GREEN) << "inside the scissor";
    EXPECT_EQ(texels.pixel(12, 12).rgb(), RED) << "outside it";
}
