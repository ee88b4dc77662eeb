/*
 * Lays sprites out in a grid, each centred in its cell with its name below, for looking them over.
 * Pictures go straight onto the sheet, while captions are drawn on a transparent canvas of the
 * same size and laid over it at the end.
 */
#include "content/imaging/ContactSheet.h"

#include "content/imaging/Canvas.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

constexpr int CELL_GAP = 8;
constexpr int CAPTION_HEIGHT = 16;
constexpr double CAPTION_SIZE = 11;

Image fittedInto(const Image& image, int width, int height) {
    const double scale =
        std::min(static_cast<double>(width) / image.width(), static_cast<double>(height) / image.height());
    const auto scaled = [&](int length) { return std::max(1, static_cast<int>(std::lround(length * scale))); };
    // Only shrinks, keeping the proportions: 300 by 150 in a cell of 150 by 150 becomes 150 by 75.
    // Very thin pictures keep at least one pixel.
    return scale >= 1 ? image : image.resized(scaled(image.width()), scaled(image.height()));
}

/// A name that is too long keeps its end, which tells more than its folder.
void drawCaption(cairo_t* cairo, const std::string& name, const Area& area) {
    const char* text = name.c_str();
    cairo_text_extents_t extents{};
    // Drops characters from the front until the rest fits; an empty text has no width, which ends
    // the loop.
    for (cairo_text_extents(cairo, text, &extents); extents.x_advance > area.width;) {
        cairo_text_extents(cairo, ++text, &extents);
    }
    cairo_move_to(cairo, std::round(area.x + (area.width - extents.x_advance) / 2), area.y + CAPTION_SIZE + 1);
    cairo_show_text(cairo, text);
}

} // namespace

Image makeContactSheet(const std::vector<Sprite>& sprites, const ContactSheetOptions& options) {
    const int count = static_cast<int>(sprites.size());
    // At least one column, so that an empty list divides by 1 and gives no rows.
    const int columns = std::clamp(count, 1, options.columns);
    // Rounds up: 25 sprites in 12 columns take 3 rows.
    const int rows = (count + columns - 1) / columns;
    const int stepX = options.cellWidth + CELL_GAP;
    const int stepY = options.cellHeight + CAPTION_HEIGHT + CELL_GAP;
    Image sheet(columns * stepX + CELL_GAP, rows * stepY + CELL_GAP, options.ground);

    Canvas captions(sheet.width(), sheet.height());
    captions.setFont("Open Sans", CAPTION_SIZE);
    // Judges the ground by its green, which weighs most in brightness: white captions on dark,
    // nearly black ones on light.
    const double grey = options.ground.g < 128 ? 1 : 0.1;
    cairo_set_source_rgb(captions.context(), grey, grey, grey);

    for (int i = 0; i < count; ++i) {
        const int x = CELL_GAP + i % columns * stepX;
        const int y = CELL_GAP + i / columns * stepY;
        const Image image = fittedInto(sprites[i].image, options.cellWidth, options.cellHeight);
        sheet.draw(image, x + (options.cellWidth - image.width()) / 2, y + (options.cellHeight - image.height()) / 2);
        drawCaption(captions.context(), sprites[i].name,
                    {x, y + options.cellHeight, options.cellWidth, CAPTION_HEIGHT});
    }
    // Has to follow the loop, as toImage() copies the captions drawn so far.
    sheet.draw(captions.toImage(), 0, 0);
    return sheet;
}

} // namespace content
