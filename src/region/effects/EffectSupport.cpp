/*
 * Shared helpers for the map's effects: pictures from the archive, and meshes that spare the GPU
 * the empty parts of a grid. `coverCells` turns a test on cells into a few rectangles, and
 * `makeRectMesh` turns rectangles into something to draw.
 */
#include "region/effects/EffectSupport.h"

#include "base/Log.h"
#include "platform/gpu/GpuContext.h"
#include "platform/gpu/GpuMesh.h"
#include "platform/io/Archive.h"

std::optional<Bitmap> decodeEffectPicture(std::string_view fileName) {
    const std::optional<std::string> bytes = Archive::read("effects/" + std::string(fileName));
    return bytes ? Bitmap::decode(*bytes) : std::nullopt;
}

Bitmap loadEffectPicture(std::string_view fileName) {
    if (std::optional<Bitmap> picture = decodeEffectPicture(fileName))
        return std::move(*picture);
    logError("cannot load the picture {}", fileName);
    return {1, 1};
}

// Goes row by row and joins neighbouring covered cells into runs. Columns 1 to 3 covered in rows 0
// and 1 give the single rectangle {1, 0, 3, 2}. The rectangles never overlap, so a translucent
// mesh made from them darkens no cell twice.
std::vector<Rect> coverCells(int columns, int rows, const std::function<bool(int, int)>& isCovered) {
    std::vector<Rect> cover;
    // For each column, the rectangle that last began there. A run of the same width below it makes it taller.
    std::vector<int> startedAt(size_t(columns), -1);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int first = column;
            while (column < columns && isCovered(column, row))
                ++column;
            if (column == first)
                continue;
            int& above = startedAt[size_t(first)];
            // Only a rectangle that ends right at this row and has the same right edge may grow;
            // any other run starts a new one.
            if (above >= 0 && cover[size_t(above)].bottom() == row && cover[size_t(above)].right() == column) {
                ++cover[size_t(above)].height;
            } else {
                above = int(cover.size());
                cover.push_back({double(first), double(row), double(column - first), 1});
            }
        }
    }
    return cover;
}

std::unique_ptr<GpuMesh> makeRectMesh(const std::vector<Rect>& rectangles) {
    std::vector<float> corners;
    for (const Rect& area : rectangles) {
        const float left = float(area.x), top = float(area.y);
        const float right = float(area.right()), bottom = float(area.bottom());
        // Four corners per rectangle, going round its edge, in the order that the quad indices
        // rely on.
        corners.insert(corners.end(), {left, top, left, bottom, right, bottom, right, top});
    }
    auto mesh = std::make_unique<GpuMesh>(std::vector{2});
    mesh->setVertices(corners);
    mesh->setIndices(GpuMesh::quadIndices(int(rectangles.size())));
    return mesh;
}

bool isFrameDrawn() {
    // The existence test comes first, as `current()` is only asked when there is a context.
    return GpuContext::exists() && GpuContext::current().isDrawing();
}
