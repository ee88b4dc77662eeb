/*
 * Photographs a model: triangles are projected onto a supersampled grid that keeps the nearest one
 * per cell, and the cells are then lit and averaged into pixels. Exposure fills the grid when it
 * is constructed; develop then picks the decals of a row before it works out that row's pixels.
 * Between lighting and toPixel, colours are squared and premultiplied by opacity. The extent
 * functions measure which pixels a model needs, and renderCentred and renderFitted use them to
 * choose the frame for render.
 */
#include "content/kit/Renderer.h"

#include "content/kit/Light.h"
#include "content/kit/Noise.h"
#include "content/kit/Raster.h"

#include <limits>

namespace content::kit {
namespace {

// Light is added up in squared colours, which is close enough to linear.
constexpr glm::vec3 SUNLIGHT = {0.84f, 0.75f, 0.58f};
constexpr glm::vec3 SKYLIGHT = {0.44f, 0.49f, 0.60f};
constexpr glm::vec3 GROUNDLIGHT = {0.33f, 0.32f, 0.29f};
constexpr glm::vec3 MIRRORED_SKY = {0.62f, 0.76f, 0.95f};
constexpr glm::vec3 AIR = {0.62f, 0.74f, 0.84f};
constexpr glm::vec3 SHADOW = {0.04f, 0.09f, 0.14f};
constexpr glm::vec3 UP = {0, 0, 1};
constexpr float SUN_SHADOW_OPACITY = 0.36f;
constexpr float SKY_SHADOW_OPACITY = 0.5f;
constexpr int NO_TRIANGLE = -1;

// Starts inside out, so the first point sets both corners. Add a point before calling area: the
// starting limits do not fit into integers.
struct Bounds {
    glm::vec2 low = glm::vec2(std::numeric_limits<float>::max());
    glm::vec2 high = glm::vec2(std::numeric_limits<float>::lowest());

    void add(glm::vec2 point, float margin = 0) {
        low = glm::min(low, point - margin);
        high = glm::max(high, point + margin);
    }
    Area area() const {
        // Rounds outward to whole pixels: 1.2 to 3.5 becomes corner 1 and size 3.
        const glm::ivec2 corner = glm::floor(low), size = glm::ceil(high) - glm::floor(low);
        return {corner.x, corner.y, size.x, size.y};
    }
};

// At a distance of radius plus softness, coverageOf has already dropped to 0, so this margin cuts
// nothing off.
Bounds boundsOf(const Decal& decal) {
    Bounds bounds;
    for (const glm::vec2& point : decal.outline)
        bounds.add(point, decal.radius + decal.softness);
    return bounds;
}

/// Negative inside a filled outline.
float distanceToOutline(const Decal& decal, glm::vec2 point) {
    // An open line has no edge from its last point back to the first.
    const size_t edges = decal.outline.size() - (decal.filled ? 0 : 1);
    float nearest = std::numeric_limits<float>::max();
    size_t edgesToTheLeft = 0;
    for (size_t i = 0; i < edges; ++i) {
        const glm::vec2 offset = point - decal.outline[i];
        const glm::vec2 edge = decal.outline[(i + 1) % decal.outline.size()] - decal.outline[i];
        // The clamp keeps the nearest point on the edge itself. Neighbouring outline points must
        // differ, or the division is by zero.
        const glm::vec2 gap = offset - edge * glm::clamp(glm::dot(offset, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::dot(gap, gap));
        edgesToTheLeft += edge.x * offset.y < edge.y * offset.x;
    }
    // A point inside a convex outline lies on the same side of every edge, so the count is 0 or
    // the number of edges, depending on which way the outline runs. For a square, 0 and 4 are
    // inside and 1 to 3 outside.
    return decal.filled && edgesToTheLeft % edges == 0 ? -std::sqrt(nearest) : std::sqrt(nearest);
}

float coverageOf(const Decal& decal, glm::vec2 point) {
    // Measured in widths of softness from the rim: radius 4, softness 2 and distance 3 give 0.5,
    // which is full opacity. Noise frays the rim and is left out where the result is far from
    // changing.
    float inside = (decal.radius - distanceToOutline(decal, point)) / decal.softness;
    if (std::abs(inside) < 1)
        inside += 0.5f * fractal(point / (decal.softness + 1), 2);
    return decal.opacity * glm::smoothstep(-0.5f, 0.5f, inside);
}

/// How much of the sky a finish mirrors, how bright its highlight is and how tight.
glm::vec3 shineOf(Finish finish) {
    switch (finish) {
    case Finish::GLOSS:
        return {0.035f, 0.30f, 26};
    case Finish::METAL:
        return {0.08f, 0.55f, 12};
    case Finish::GLASS:
        return {0.12f, 0.50f, 40};
    default:
        return glm::vec3(0);
    }
}

/// Blends two colours that are premultiplied by their opacity.
glm::vec4 over(glm::vec4 top, glm::vec4 bottom) {
    return top + bottom * (1 - top.a);
}

/// One picture in the making: finds the nearest triangle for every sample, then lights them row by row.
class Exposure {
public:
    Exposure(const Model& model, const Shot& shot, Area frame)
        : mModel(model), mShot(shot), mFrame(frame), mGrid(glm::ivec2(frame.width, frame.height) * shot.supersampling),
          mToModel(glm::inverse(shot.camera.projection())), mEye(shot.camera.towardsEye()),
          mSun(glm::normalize(shot.sun)),
          mDaylight(model, mSun, 1 / shot.camera.scale, shot.supersampling * shot.supersampling),
          mHits(size_t(mGrid.x) * mGrid.y) {
        findNearestTriangles();
    }

    // The decals must be selected before the row's pixels, since lookAtGround reads mRowDecals.
    Image develop() {
        Image image(mFrame.width, mFrame.height);
        for (int y = 0; y < mFrame.height; ++y) {
            selectDecals(y);
            for (int x = 0; x < mFrame.width; ++x)
                image.at(x, y) = pixel({x, y});
        }
        return image;
    }

private:
    struct Hit {
        float nearness = std::numeric_limits<float>::lowest();
        int triangle = NO_TRIANGLE;
    };

    void findNearestTriangles() {
        const glm::mat3 projection = mShot.camera.projection();
        // Shifts the frame's corner to 0 and scales to samples: with the frame at -10 and 3
        // samples, a projected x of -8 lands at 6. Nearness keeps its scale, so pointAt can undo
        // the projection.
        const glm::vec3 corner = {mFrame.x, mFrame.y, 0}, density = {mShot.supersampling, mShot.supersampling, 1};
        const auto onGrid = [&](const Vertex& vertex) { return (projection * vertex.position - corner) * density; };
        for (int index = 0; index < int(mModel.triangles.size()); ++index) {
            const auto& [a, b, c] = mModel.triangles[index].corners;
            rasterize({onGrid(a), onGrid(b), onGrid(c)}, mGrid, [&](int x, int y, float nearness) {
                // On a tie the earlier triangle stays. The index is in range because rasterize
                // clamps cells to the grid.
                if (Hit& hit = mHits[size_t(y) * mGrid.x + x]; nearness > hit.nearness)
                    hit = {nearness, index};
            });
        }
    }

    glm::vec3 pointAt(glm::ivec2 cell, float nearness) const {
        const glm::vec2 seen = (glm::vec2(cell) + 0.5f) / float(mShot.supersampling) + glm::vec2(mFrame.x, mFrame.y);
        return mToModel * glm::vec3(seen, nearness);
    }

    // Slides along the line of sight to the ground's height: from 6 below it, with mEye.z at 0.5,
    // the point moves 12 along mEye. The eye must not look level, or mEye.z is zero.
    glm::vec3 groundAt(glm::ivec2 cell) const {
        const glm::vec3 point = pointAt(cell, 0);
        return point + mEye * ((mShot.groundLevel - point.z) / mEye.z);
    }

    // Tests the first column for the whole row, which relies on the ground's y being the same
    // along a row. Decals are gathered from last to first, so later ones lie on top.
    void selectDecals(int row) {
        const float north = groundAt({0, row * mShot.supersampling}).y;
        const float south = groundAt({0, (row + 1) * mShot.supersampling}).y;
        mRowDecals.clear();
        for (auto decal = mModel.decals.rbegin(); decal != mModel.decals.rend(); ++decal)
            if (const Bounds bounds = boundsOf(*decal); bounds.low.y <= north && bounds.high.y >= south)
                mRowDecals.emplace_back(&*decal, bounds);
    }

    Pixel pixel(glm::ivec2 at) const {
        const int side = mShot.supersampling;
        glm::vec4 sum(0);
        for (int sample = 0; sample < side * side; ++sample)
            sum += look(at * side + glm::ivec2(sample % side, sample / side), sample);
        if (sum.a <= 0)
            return {};
        // Dividing by the summed opacity keeps empty samples from darkening an edge. With 3 opaque
        // samples of 9, the colour is the mean of those 3 and the opacity a third. The root undoes
        // the squaring.
        return toPixel({glm::sqrt(glm::max(glm::vec3(sum) / sum.a, 0.0f)), sum.a / float(side * side)});
    }

    glm::vec4 look(glm::ivec2 cell, int sample) const {
        const Hit& hit = mHits[size_t(cell.y) * mGrid.x + cell.x];
        // A hit below the ground counts as no hit, so the ground covers whatever is sunk into it.
        const bool onModel = hit.triangle != NO_TRIANGLE && pointAt(cell, hit.nearness).z >= mShot.groundLevel;
        const glm::vec3 position = onModel ? pointAt(cell, hit.nearness) : groundAt(cell);
        if (mShot.keep && !mShot.keep(position))
            return glm::vec4(0);
        if (!onModel)
            return lookAtGround(position, sample);
        // The foot of a hill lets the ground show through, which is lit as the hill is and not as if it lay under it.
        const glm::vec4 colour = lookAtTriangle(mModel.triangles[hit.triangle], position, sample);
        return colour.a < 1 ? over(colour, lookAtGround(position + UP, sample)) : colour;
    }

    glm::vec4 lookAtTriangle(const Triangle& triangle, glm::vec3 position, int sample) const {
        const auto& [a, b, c] = triangle.corners;
        const glm::vec3 area = glm::cross(b.position - a.position, c.position - a.position);
        // The weight of a corner is the area of the triangle between the point and the other two
        // corners, as a share of the whole. The whole is not zero, because rasterize skips
        // triangles without area.
        const auto share = [&](const Vertex& from, const Vertex& to) {
            return glm::dot(glm::cross(from.position - position, to.position - position), area) / glm::dot(area, area);
        };
        glm::vec3 normal = glm::normalize(a.normal * share(b, c) + b.normal * share(c, a) + c.normal * share(a, b));
        // Turns the normal of a face seen from behind, so that a single sheet is lit on both
        // sides. The flat face decides, not the blended normal, which may already lean away at a
        // rounded edge.
        if (glm::dot(area, mEye) < 0)
            normal = -normal;

        const Finish finish = triangle.material.finish();
        const glm::vec4 surface = surfaceColour(triangle.material, position, normal);
        const glm::vec3 albedo = glm::vec3(surface) * glm::vec3(surface);
        // Glowing surfaces skip light, shadow and haze and are fully opaque.
        if (finish == Finish::GLOW)
            return {albedo, 1};

        const float sun = glm::dot(normal, mSun) > 0 ? mDaylight.sun(position, normal, sample) : 0;
        // Walls see half the sky at most, so their corners are darkened once more by their nearness to the ground.
        const float footing =
            1 - 0.3f * (1 - std::abs(normal.z)) * std::max(1 - (position.z - mShot.groundLevel) / 7, 0.0f);
        const float sky = mDaylight.sky(position, normal, mShot.contactReach, sample) * footing;
        glm::vec3 colour = albedo * lightOn(normal, sun, sky);
        // The mirrored sky grows as the reflected line of sight turns upward, and is dimmed by
        // sky; the highlight is dimmed by sun, so it vanishes in shadow.
        if (const glm::vec3 shine = shineOf(finish); shine.x > 0) {
            const float upward = glm::smoothstep(-0.7f, 0.8f, glm::reflect(-mEye, normal).z);
            const float highlight = std::pow(std::max(glm::dot(normal, glm::normalize(mEye + mSun)), 0.0f), shine.z);
            const glm::vec3 tint = finish == Finish::METAL ? albedo + 0.2f : glm::vec3(1);
            colour += tint * (MIRRORED_SKY * (shine.x * upward * sky) + SUNLIGHT * (shine.y * highlight * sun));
        }
        return glm::vec4(hazed(colour, position), 1) * surface.a;
    }

    glm::vec4 lookAtGround(glm::vec3 position, int sample) const {
        glm::vec4 marks(0);
        for (const auto& [decal, bounds] : mRowDecals) {
            // Decals run from the top down, so those under an almost opaque one cannot be seen and
            // are skipped.
            if (marks.a > 0.998f || position.x < bounds.low.x || position.x > bounds.high.x)
                continue;
            if (const float coverage = coverageOf(*decal, position); coverage > 0) {
                const glm::vec2 along = decal->grain, across = {-along.y, along.x};
                // Gives the position in the decal's own axes, so its material runs along the grain
                // whichever way that points.
                const glm::vec3 local = {glm::dot(glm::vec2(position), along), glm::dot(glm::vec2(position), across),
                                         0};
                const glm::vec3 colour = surfaceColour(decal->material, local, UP);
                marks = over(marks, glm::vec4(colour * colour, 1) * coverage);
            }
        }
        const float sun = mDaylight.sun(position, UP, sample),
                    sky = mDaylight.sky(position, UP, mShot.contactReach, sample);
        // The marks are divided by their opacity to be lit as plain colours, then multiplied by it
        // again.
        if (marks.a > 0)
            marks = glm::vec4(hazed(glm::vec3(marks) / marks.a * lightOn(UP, sun, sky), position), 1) * marks.a;
        // Open ground gives 0 and stays transparent; with neither sun nor sky it is 1 - 0.64 * 0.5
        // = 0.68. Multiplying what is left keeps the two shadows from adding up beyond 1.
        const float shadow = 1 - (1 - SUN_SHADOW_OPACITY * (1 - sun)) * (1 - SKY_SHADOW_OPACITY * (1 - sky));
        return over(marks, glm::vec4(SHADOW * SHADOW, 1) * (shadow * mShot.shadowStrength));
    }

    glm::vec3 lightOn(glm::vec3 normal, float sun, float sky) const {
        // A surface facing up takes the sky's colour, one facing down the ground's, and a wall
        // half of each. The 0.12 keeps some light where no sky is seen.
        const glm::vec3 ambient = glm::mix(GROUNDLIGHT, SKYLIGHT, 0.5f + 0.5f * normal.z);
        return ambient * (0.12f + 0.88f * sky) + SUNLIGHT * (sun * std::max(glm::dot(normal, mSun), 0.0f));
    }

    glm::vec3 hazed(glm::vec3 colour, glm::vec3 position) const {
        return glm::mix(colour, AIR, glm::smoothstep(mShot.haze.x, mShot.haze.y, position.y));
    }

    // Members are initialized in the order declared here, so mSun must stay above mDaylight and
    // mGrid above mHits. The model and the shot are held by reference and must outlive the
    // exposure.
    const Model& mModel;
    const Shot& mShot;
    Area mFrame;
    glm::ivec2 mGrid;
    glm::mat3 mToModel;
    glm::vec3 mEye;
    glm::vec3 mSun;
    Daylight mDaylight;
    std::vector<Hit> mHits;
    /// The decals that touch the current row, topmost first.
    std::vector<std::pair<const Decal*, Bounds>> mRowDecals;
};

} // namespace

Area bodyExtent(const Model& model, const Camera& camera) {
    const glm::mat3 projection = camera.projection();
    Bounds bounds;
    for (const Triangle& triangle : model.triangles)
        for (const Vertex& corner : triangle.corners)
            bounds.add(projection * corner.position);
    return bounds.area();
}

Area fullExtent(const Model& model, const Shot& shot) {
    const glm::mat3 projection = shot.camera.projection();
    Bounds bounds;
    for (const Triangle& triangle : model.triangles) {
        for (const auto& [position, normal] : triangle.corners) {
            // Each corner counts three times: where it is, where its shadow lands and straight
            // below on the ground. With the default sun, a corner 72 above the ground casts its
            // shadow 64 east and 26 north. The sun must stand above the horizon, as its z divides.
            const float height = position.z - shot.groundLevel;
            bounds.add(projection * position, 2);
            bounds.add(projection * (position - shot.sun * (height / shot.sun.z)),
                       (2 + height / 8) * shot.camera.scale);
            bounds.add(projection * (position - UP * height), shot.contactReach / 2 * shot.camera.scale);
        }
    }
    for (const Decal& decal : model.decals)
        for (const glm::vec2& point : decal.outline)
            bounds.add(projection * glm::vec3(point, shot.groundLevel),
                       (decal.radius + decal.softness) * shot.camera.scale);
    return bounds.area();
}

Image render(const Model& model, const Shot& shot, Area frame) {
    return Exposure(model, shot, frame).develop();
}

Image renderCentred(const Model& model, const Shot& shot) {
    const Area frame = fullExtent(model, shot);
    const Image image = render(model, shot, frame);
    const Area visible = image.visibleArea();
    const glm::ivec2 corner = {frame.x + visible.x, frame.y + visible.y};
    // The farther side decides for both. If the visible part runs from -13 to 17 across, reach is
    // 17, half is 18 and the picture is 36 wide with the origin at 18.
    const glm::ivec2 reach = glm::max(-corner, corner + glm::ivec2(visible.width, visible.height));
    // Both halves are even, so that a copy at half the size keeps the middle.
    const glm::ivec2 half = (reach + 1) / 2 * 2;
    return image.cropped({-half.x - frame.x, -half.y - frame.y, 2 * half.x, 2 * half.y});
}

// The tighter direction sets the scale: 80 by 80 pixels of room for a body of 40 by 160 gives 2
// and 0.5, so the scale is halved. The body is measured again afterwards to centre the frame. In
// the margin opacity falls in step with the distance to the border: 2 pixels in, with a margin of
// 8, a quarter is left.
Image renderFitted(const Model& model, Shot shot, glm::ivec2 size, int margin) {
    Area body = bodyExtent(model, shot.camera);
    const glm::vec2 room = glm::vec2(size - 2 * margin) / glm::vec2(body.width, body.height);
    shot.camera.scale *= std::min(room.x, room.y);
    body = bodyExtent(model, shot.camera);
    Image image =
        render(model, shot, {body.x + (body.width - size.x) / 2, body.y + (body.height - size.y) / 2, size.x, size.y});

    // The shadow reaches beyond the picture; it fades out instead of ending at the border.
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            if (const int inset = std::min({x, y, size.x - 1 - x, size.y - 1 - y}); inset < margin)
                image.at(x, y).a = uint8_t(image.at(x, y).a * inset / margin);
    return image;
}

Pixel toPixel(glm::vec4 colour) {
    constexpr int FAINTEST = 3;
    // Adding 0.5 rounds to the nearest byte. An opacity of 0.009 becomes 2 and yields an empty
    // pixel, while 0.01 becomes 3 and is kept.
    const glm::ivec4 bytes = glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f;
    return bytes.a < FAINTEST ? Pixel{} : Pixel{uint8_t(bytes.r), uint8_t(bytes.g), uint8_t(bytes.b), uint8_t(bytes.a)};
}

} // namespace content::kit
