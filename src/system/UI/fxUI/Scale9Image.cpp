/*
 * Draws a picture in nine parts, so that it can be resized while its borders keep their own scale
 * and the centre stretches. Both axes are cut into three bands each, in picture coordinates and in
 * drawn ones. Rendering trims the bands to what the atlas holds and draws a quad for each pair
 * that is not empty.
 */
#include "system/UI/fxUI/Scale9Image.h"

#include "platform/display/Texture.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

/// One column or row: where it lies in the picture, and where it is drawn.
struct SliceBand {
    double from;
    double to;
    double drawnFrom;
    double drawnTo;

    /// Leaves out what the atlas has trimmed off the picture.
    SliceBand within(double low, double high) const {
        // An empty band returns here, which also keeps the division below from dividing by zero.
        if (to <= from || (from >= low && to <= high))
            return *this;
        const double scale = (drawnTo - drawnFrom) / (to - from);
        const double start = std::max(from, low);
        const double end = std::min(to, high);
        // A band 0 to 20 drawn at 0 to 40, with content from 5, becomes 5 to 20 drawn at 10 to 40.
        // A band wholly outside gets its start beyond its end, which `isEmpty` catches.
        return {start, end, drawnFrom + (start - from) * scale, drawnFrom + (end - from) * scale};
    }

    bool isEmpty() const { return to <= from || drawnTo <= drawnFrom; }
};

std::array<SliceBand, 3> sliceBands(double pictureLength, double centerFrom, double centerTo, double length,
                                    double scale) {
    const double borders = centerFrom + pictureLength - centerTo;
    // Borders too long for the target shrink to fill it exactly. With a picture of 100, a centre
    // from 20 to 70 and a length of 40, the scale drops from 1 to 0.8 and the middle band vanishes
    // at 16.
    if (borders * scale > length)
        scale = length / borders;
    const double middleFrom = centerFrom * scale;
    const double middleTo = length - (pictureLength - centerTo) * scale;
    return {{{0, centerFrom, 0, middleFrom},
             {centerFrom, centerTo, middleFrom, middleTo},
             {centerTo, pictureLength, middleTo, length}}};
}

} // namespace

Scale9Image::Scale9Image(const Ref<Texture>& texture, const Rect& centerRect)
    : Image(texture), mScale9Frame(centerRect) {}

void Scale9Image::setWidth(double width) {
    // The area keeps a positive size and the sign goes into the scale as a mirror, replacing any
    // scale set before.
    change(mArea.width, std::abs(width));
    setScaleX(width < 0 ? -1 : 1);
}

void Scale9Image::setHeight(double height) {
    change(mArea.height, std::abs(height));
    setScaleY(height < 0 ? -1 : 1);
}

void Scale9Image::setBorderScale(double scaleX, double scaleY) {
    change(mBorderScale, Point{std::abs(scaleX), std::abs(scaleY)});
}

void Scale9Image::render(Painter& painter) {
    if (!texture() || !painter.isVisible(mArea))
        return;
    const Texture& picture = *texture();
    const Rect content = picture.content();
    // Turns picture coordinates into those of the storage texture: content at 5 that is stored at
    // 105 gives an offset of 100.
    const Point toStorage = {picture.source().x - content.x, picture.source().y - content.y};
    const auto columns = sliceBands(picture.width(), mScale9Frame.x, mScale9Frame.right(), mArea.width, mBorderScale.x);
    const auto rows = sliceBands(picture.height(), mScale9Frame.y, mScale9Frame.bottom(), mArea.height, mBorderScale.y);
    for (const SliceBand& wholeRow : rows) {
        const SliceBand row = wholeRow.within(content.y, content.bottom());
        for (const SliceBand& wholeColumn : columns) {
            const SliceBand column = wholeColumn.within(content.x, content.right());
            if (row.isEmpty() || column.isEmpty())
                continue;
            const Rect source = {column.from + toStorage.x, row.from + toStorage.y, column.to - column.from,
                                 row.to - row.from};
            const Rect area = {column.drawnFrom, row.drawnFrom, column.drawnTo - column.drawnFrom,
                               row.drawnTo - row.drawnFrom};
            painter.drawQuad(picture.storage(), source, area, mStyle);
        }
    }
}
