/*
 * Hands out the matrix and frustum corners, rebuilding both together once stale.
 */
#include "platform/scene/Lens.h"

const glm::dmat4& Lens::matrix() {
    if (!std::exchange(mMatrixValid, true))
        updateMatrix();
    return mMatrix;
}

const std::array<glm::dvec3, 8>& Lens::frustumCorners() {
    matrix();
    return mFrustumCorners;
}
