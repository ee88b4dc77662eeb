#pragma once

#include "base/Ref.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <vector>

/// A node of the 3D scene, and a container of others. The space is left-handed: x to the right, y up, z away.
class Object3D : public Object {
public:
    ~Object3D() override;
    /// Leaves the parent and lets go of the children, without disposing them.
    void dispose() override;

    /// A child leaves its former parent.
    void addChild(const Ref<Object3D>& child);
    /// Removing what is not a child does nothing.
    void removeChild(const Ref<Object3D>& child);
    void removeChildren();
    void removeFromParent();
    Ref<Object3D> parent() const { return mParent; }
    const std::vector<Ref<Object3D>>& children() const { return mChildren; }
    int numChildren() const { return int(mChildren.size()); }

    double x() const { return mPosition.x; }
    double y() const { return mPosition.y; }
    double z() const { return mPosition.z; }
    void setX(double x) { change(mPosition.x, x); }
    void setY(double y) { change(mPosition.y, y); }
    void setZ(double z) { change(mPosition.z, z); }
    void setPosition(double x, double y, double z) { change(mPosition, {x, y, z}); }

    /// Degrees, applied about x, then y, then z. A positive turn about x takes +z toward -y, about y toward +x.
    double rotationX() const { return mRotation.x; }
    double rotationY() const { return mRotation.y; }
    double rotationZ() const { return mRotation.z; }
    void setRotationX(double degrees) { change(mRotation.x, degrees); }
    void setRotationY(double degrees) { change(mRotation.y, degrees); }
    void setRotationZ(double degrees) { change(mRotation.z, degrees); }

    double scale() const { return mScale; }
    void setScale(double scale) { change(mScale, scale); }
    bool visible() const { return mVisible; }
    void setVisible(bool visible) { change(mVisible, visible); }

    /// From this object's space to its parent's.
    glm::mat4 transform() const;

private:
    static void markChanged();
    template <class T> static void change(T& field, const T& value) {
        if (field != value)
            markChanged();
        field = value;
    }

    glm::dvec3 mPosition{0};
    glm::dvec3 mRotation{0};
    double mScale = 1;
    bool mVisible = true;
    Object3D* mParent = nullptr; ///< The parent clears it when it lets go.
    std::vector<Ref<Object3D>> mChildren;
};
