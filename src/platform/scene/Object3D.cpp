/*
 * Keeps the tree of scene nodes, in which a parent holds references to its children and a child
 * points back without owning. Adding and removing change both sides together and ask for a redraw.
 */
#include "platform/scene/Object3D.h"

#include "platform/gpu/GpuContext.h"

#include <glm/ext/matrix_transform.hpp>

#include <stdexcept>

Object3D::~Object3D() {
    removeChildren();
}

void Object3D::dispose() {
    removeFromParent();
    removeChildren();
    Object::dispose();
}

void Object3D::addChild(const Ref<Object3D>& child) {
    const Ref<Object3D> added = child; // the argument may be an entry of a list of children
    // Checked before anything moves, so a throw leaves the tree as it was.
    for (const Object3D* ancestor = this; ancestor; ancestor = ancestor->mParent) {
        if (added == ancestor)
            throw std::logic_error("a 3D object cannot contain itself");
    }
    added->removeFromParent();
    added->mParent = this;
    mChildren.push_back(added);
    markChanged();
}

void Object3D::removeChild(const Ref<Object3D>& child) {
    if (!child || child->mParent != this)
        return;
    // Keeps the child through the erase, since `child` may be the very list entry that goes, as in
    // removeChildren.
    const Ref<Object3D> removed = child;
    removed->mParent = nullptr;
    std::erase(mChildren, removed);
    markChanged();
}

void Object3D::removeChildren() {
    while (!mChildren.empty())
        removeChild(mChildren.back());
}

void Object3D::removeFromParent() {
    if (mParent)
        mParent->removeChild(this);
}

glm::mat4 Object3D::transform() const {
    glm::mat4 matrix(float(mScale) * glm::mat3(1));
    matrix[3] = glm::vec4(mPosition, 1);
    // Each rotate multiplies on the right, so the last one, about x, reaches a point first.
    for (int axis = 2; axis >= 0; --axis) {
        if (mRotation[axis] != 0)
            matrix = glm::rotate(matrix, float(glm::radians(mRotation[axis])), glm::mat3(1)[axis]);
    }
    return matrix;
}

void Object3D::markChanged() {
    GpuContext::requestRedraw();
}
