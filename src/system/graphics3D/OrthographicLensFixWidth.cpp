/*
 * Builds an orthographic projection from a separate width and height, and turns normalised
 * positions back into lens space. `updateMatrix` derives the matrix and the eight frustum corners
 * from one centre and one pair of half extents, which `unproject` then inverts.
 */
#include "system/graphics3D/OrthographicLensFixWidth.h"

#include <glm/matrix.hpp>

glm::dvec3 OrthographicLensFixWidth::unproject(double nX, double nY, double sZ) {
    const glm::dmat4& projection = matrix();
    // Adding the translation column first cancels it in the inverse, so x is nX times the half
    // width: 0.5 at a width of 500 gives 125.
    const glm::dvec4 point = glm::inverse(projection) * glm::dvec4(nX + projection[3].x, -nY + projection[3].y, sZ, 1);
    return {point.x, point.y, sZ};
}

Ref<Lens> OrthographicLensFixWidth::clone() const {
    const auto copy = make<OrthographicLensFixWidth>(mProjectionHeight, mProjectionWidth);
    copy->setNear(near());
    copy->setFar(far());
    copy->setAspectRatio(aspectRatio());
    return copy;
}

void OrthographicLensFixWidth::updateMatrix() {
    glm::dvec2 half(mProjectionWidth / 2, mProjectionHeight / 2);
    glm::dvec2 center(0);
    if (const Rect& scissor = mScissorRect; scissor != mViewPort) {
        center = {half.x * (2 * scissor.x - mViewPort.width) / scissor.width + half.x,
                  -half.y * (2 * scissor.y - mViewPort.height) / scissor.height - half.y};
        half *= glm::dvec2(mViewPort.width / scissor.width, mViewPort.height / scissor.height);
    }

    mMatrix = glm::dmat4(1);
    mMatrix[0].x = 1 / half.x;
    mMatrix[1].y = 1 / half.y;
    // Together with the last column this takes near to depth 0 and far to 1, so the two must
    // differ.
    mMatrix[2].z = 1 / (far() - near());
    mMatrix[3] = {center / half, near() / (near() - far()), 1};

    const glm::dvec2 low = center - half;
    const glm::dvec2 high = center + half;
    const glm::dvec2 corners[] = {low, {high.x, low.y}, high, {low.x, high.y}};
    for (size_t i = 0; i < mFrustumCorners.size(); ++i)
        mFrustumCorners[i] = {corners[i % 4], i < 4 ? near() : far()};
}
