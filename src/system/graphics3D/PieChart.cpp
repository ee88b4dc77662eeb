/*
 * Draws a ring or pie by stretching one fixed strip of triangles in the vertex shader. The strip
 * stores only an edge (0 inner, 1 outer) and an angle for each vertex; radii, progress, position
 * and colour arrive as uniforms on each `render`, so a changed chart needs no new vertices.
 * `render` works in stage pixels and leaves before touching the GPU when the chart is out of view.
 */
#include "system/graphics3D/PieChart.h"

#include "platform/display/Painter.h"
#include "platform/gpu/GpuContext.h"
#include "platform/gpu/GpuMesh.h"
#include "platform/gpu/ShaderProgram.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int NUM_SUBDEVISIONS = 64;

// The ring is drawn a pixel too large on both edges, and fades out there: the frame may have no anti-aliasing.
constexpr const char* PIE_VERTEX_SHADER = R"(
uniform vec4 pixelToClip;
uniform vec4 placement; // centre, scale
uniform vec4 shape;     // inner radius, outer radius, progress, 1 or -1 to start at the top or the bottom
layout(location = 0) in vec2 edgeAndAngle;
out vec2 edgeDistances;
void main() {
    float radius = mix(max(shape.x - 1.0, 0.0), shape.y + 1.0, edgeAndAngle.x);
    edgeDistances = vec2(shape.x > 0.0 ? radius - shape.x : 1.0, shape.y - radius);
    float angle = edgeAndAngle.y * shape.z;
    vec2 pixel = vec2(sin(angle), -cos(angle)) * radius * shape.w * placement.zw + placement.xy;
    gl_Position = vec4(pixel * pixelToClip.xy + pixelToClip.zw, 0.0, 1.0);
})";

// Coverage is one half exactly on an edge and reaches 0 half a pixel outside it. The colour is
// multiplied by alpha and coverage, so the output is premultiplied.
constexpr const char* PIE_FRAGMENT_SHADER = R"(
uniform vec4 color;
in vec2 edgeDistances;
out vec4 result;
void main() {
    result = vec4(color.rgb, 1.0) * color.a * clamp(min(edgeDistances.x, edgeDistances.y) + 0.5, 0.0, 1.0);
})";

struct PieRing {
    PieRing() {
        std::vector<float> vertices;
        for (int step = 0; step <= NUM_SUBDEVISIONS; ++step) {
            // The last step repeats the first at a full turn instead of 0, because the shader
            // multiplies the angle by the progress and the two ends then part.
            const float angle = 2 * std::numbers::pi_v<float> * float(step) / NUM_SUBDEVISIONS;
            vertices.insert(vertices.end(), {0, angle, 1, angle});
        }
        std::vector<uint32_t> indices;
        // Each step adds an inner and an outer vertex, 130 in all, so the last triangle is 127,
        // 128, 129.
        for (uint32_t first = 0; first < 2 * NUM_SUBDEVISIONS; ++first)
            indices.insert(indices.end(), {first, first + 1, first + 2});
        mesh.setVertices(vertices);
        mesh.setIndices(indices);
    }

    ShaderProgram program{PIE_VERTEX_SHADER, PIE_FRAGMENT_SHADER};
    GpuMesh mesh{std::vector{2}};
};

} // namespace

void PieChart::render(Painter& painter) {
    const double radius = mWidth / 2;
    const Point center = painter.transform().apply(Point{}) + Point{radius, radius};
    // A negative scale mirrors the chart, but the extent must stay positive. `isVisible` gets the
    // rectangle in local coordinates, hence the inverse below.
    const Rect covered =
        Rect{center.x, center.y, 0, 0}.inflated(std::abs(radius * scaleX()), std::abs(radius * scaleY()));
    if (!painter.isVisible(painter.transform().inverted().apply(covered)) || !painter.beginCustomDraw())
        return;

    GpuContext& gpu = GpuContext::current();
    auto& [program, mesh] = gpu.shared<PieRing>();
    const auto [toClipX, toClipY, offsetX, offsetY] = gpu.pixelToClip();
    const auto channel = [this](int shift) { return (mColor >> shift & 0xFF) / 255.0; };
    program.setVector("pixelToClip", toClipX, toClipY, offsetX, offsetY);
    program.setVector("placement", center.x, center.y, scaleX(), scaleY());
    // The sign -1 negates both sine and cosine, which is a half turn and no mirroring, so the fill
    // stays clockwise. A width of 100 with the default ratio gives radii of 33.35 and 50.
    program.setVector("shape", radius * mInnerRadiusRatio, radius, mProgress, mOriginY == ORIGIN_Y_TOP ? 1 : -1);
    program.setVector("color", channel(16), channel(8), channel(0), painter.alpha());
    gpu.setBlendMode(BlendMode::NORMAL);
    mesh.draw();
    painter.endCustomDraw();
}
