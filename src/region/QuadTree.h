#pragma once

#include "base/Geometry.h"

#include <vector>

/// Something with a place on the map.
class IQuadTreeObject {
public:
    /// In map pixels.
    virtual Point position() const = 0;

protected:
    ~IQuadTreeObject() = default;
};

/// Finds the objects near a rectangle. It does not own them, and they must not move.
class QuadTreeNode {
public:
    explicit QuadTreeNode(const Rect& bounds) : mBounds(bounds) {}

    bool isBranch() const { return !mChildNodes.empty(); }
    bool isLeaf() const { return !isBranch(); }
    const Rect& bounds() const { return mBounds; }

    /// False for an object outside the bounds.
    bool insert(IQuadTreeObject& object);
    /// Every object of every leaf that overlaps the area, so callers test the positions themselves.
    std::vector<IQuadTreeObject*> findAll(const Rect& area) const;

private:
    static constexpr std::size_t CAPACITY = 10;
    /// A leaf this narrow is never split, so that many objects on one spot cannot recurse for ever.
    static constexpr double SMALLEST_SIDE = 1;

    void subdivide();
    bool insertIntoChild(IQuadTreeObject& object);
    void collect(const Rect& area, std::vector<IQuadTreeObject*>& found) const;

    Rect mBounds;
    std::vector<IQuadTreeObject*> mObjects;
    std::vector<QuadTreeNode> mChildNodes;
};

using QuadTree = QuadTreeNode;
