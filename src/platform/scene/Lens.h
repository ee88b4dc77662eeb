#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"

#include <glm/mat4x4.hpp>

#include <array>

/// The projection of a camera. Its matrix takes the view volume to x and y from -1 to 1 and z from 0 to 1, and is
/// rebuilt only after a real change.
class Lens : public Object {
public:
    double near() const { return mNear; }
    double far() const { return mFar; }
    double aspectRatio() const { return mAspectRatio; }
    void setNear(double distance) { change(mNear, distance); }
    void setFar(double distance) { change(mFar, distance); }
    void setAspectRatio(double ratio) { change(mAspectRatio, ratio); }
    void setViewPort(const Rect& area) { change(mViewPort, area); }
    void setScissorRect(const Rect& area) { change(mScissorRect, area); }

    const glm::dmat4& matrix();
    /// Four on the near plane, then four on the far plane.
    const std::array<glm::dvec3, 8>& frustumCorners();
    bool isMatrixValid() const { return mMatrixValid; }

    /// From a point of the screen (-1 to 1, y down) and a depth to the camera's space.
    virtual glm::dvec3 unproject(double nX, double nY, double sZ) = 0;
    virtual Ref<Lens> clone() const = 0;

protected:
    /// Fills `mMatrix` and `mFrustumCorners`.
    virtual void updateMatrix() = 0;

    template <class T> void change(T& field, const T& value) {
        mMatrixValid = mMatrixValid && field == value;
        field = value;
    }

    Rect mViewPort;
    Rect mScissorRect;
    glm::dmat4 mMatrix{1};
    std::array<glm::dvec3, 8> mFrustumCorners{};

private:
    double mNear = 20;
    double mFar = 3000;
    double mAspectRatio = 1;
    bool mMatrixValid = false;
};
