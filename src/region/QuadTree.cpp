/*
 * Files objects by position in a tree whose full leaves split into four quarters. An insertion
 * goes down to one leaf, while a search gathers the objects of all leaves that touch the area.
 */
#include "region/QuadTree.h"

#include <algorithm>
#include <utility>

bool QuadTreeNode::insert(IQuadTreeObject& object) {
    if (!mBounds.contains(object.position()))
        return false;
    // The eleventh object splits a leaf, unless the leaf is at most 1 wide; then it grows past its
    // capacity.
    if (isLeaf() && (mObjects.size() < CAPACITY || mBounds.width <= SMALLEST_SIDE)) {
        mObjects.push_back(&object);
        return true;
    }
    if (isLeaf())
        subdivide();
    return insertIntoChild(object);
}

void QuadTreeNode::subdivide() {
    const double width = mBounds.width / 2;
    const double height = mBounds.height / 2;
    for (const Point corner : {Point{0, 0}, Point{width, 0}, Point{width, height}, Point{0, height}})
        mChildNodes.emplace_back(Rect{mBounds.x + corner.x, mBounds.y + corner.y, width, height});
    // The list is emptied as it is handed down, so a branch holds no objects itself and a search
    // finds none twice.
    for (IQuadTreeObject* object : std::exchange(mObjects, {}))
        insertIntoChild(*object);
}

bool QuadTreeNode::insertIntoChild(IQuadTreeObject& object) {
    // Stops at the first child that accepts, so an object on a shared edge is stored once.
    return std::ranges::any_of(mChildNodes, [&](QuadTreeNode& child) { return child.insert(object); });
}

std::vector<IQuadTreeObject*> QuadTreeNode::findAll(const Rect& area) const {
    std::vector<IQuadTreeObject*> found;
    collect(area, found);
    return found;
}

void QuadTreeNode::collect(const Rect& area, std::vector<IQuadTreeObject*>& found) const {
    if (!mBounds.intersects(area))
        return;
    found.insert(found.end(), mObjects.begin(), mObjects.end());
    for (const QuadTreeNode& child : mChildNodes)
        child.collect(area, found);
}
