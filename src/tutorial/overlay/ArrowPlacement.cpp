#include "tutorial/overlay/ArrowPlacement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

namespace ArrowPlacement {
namespace {

/// The picture, pointing down, as shares of its box: the shaft, then the head down to its tip, which leaves a little
/// room to the box's foot.
constexpr Rect SHAFT{40.0 / 120, 10.0 / 140, 40.0 / 120, 57.5 / 140};
constexpr Rect HEAD{12.5 / 120, 67.5 / 140, 95.0 / 120, 62.5 / 140};
constexpr std::array<double, 3> SCALES = {1, 0.75, 0.5};
/// Where none of those leaves the words free.
constexpr std::array<double, 2> LAST_SCALES = {0.4, 0.3};
/// Along the target, in arrow widths, as far as the target reaches; a wide row has room beside its middle.
constexpr double SLIDE_STEP = 0.25;
constexpr int MAX_SLIDES = 12;
/// Layout rounds to whole stage pixels, so that things side by side may share an edge's pixel.
constexpr double ROUNDING_SLACK = 1;

Rect part(const Rect& box, const Rect& share, bool below, bool beside) {
    // Beside its target the picture lies on its side, its tip to the left: along the picture is across the box.
    if (beside) {
        const double left = 1 - share.y - share.height;
        return {box.x + left * box.width, box.y + share.x * box.height, share.height * box.width,
                share.width * box.height};
    }
    const double top = below ? 1 - share.y - share.height : share.y;
    return {box.x + share.x * box.width, box.y + top * box.height, share.width * box.width, share.height * box.height};
}

/// The box at rest and where its bob takes it.
Rect swept(const Rect& box, bool below, double bob, bool beside) {
    if (beside)
        return {box.x, box.y, box.width + bob, box.height};
    return {box.x, below ? box.y : box.y - bob, box.width, box.height + bob};
}

bool covers(const Rect& box, bool below, double bob, bool beside, const std::vector<Rect>& things) {
    for (const Rect& drawn : drawnParts(box, below, bob, beside)) {
        if (std::ranges::any_of(things, [&drawn](const Rect& thing) {
                return !drawn.intersection(thing).inflated(-ROUNDING_SLACK, -ROUNDING_SLACK).isEmpty();
            }))
            return true;
    }
    return false;
}

Rect boxAt(const Request& request, double centre, bool below, double scale) {
    const double width = request.arrowWidth * scale;
    const double height = request.arrowHeight * scale;
    const double x = std::clamp(centre - width / 2, request.stage.x, request.stage.right() - width);
    const double y = below ? request.target.bottom() : request.target.y - height;
    return {x, y, width, height};
}

/// The middle first, then alternately right and left of it, while the tip still lies over the target.
std::vector<double> centres(const Rect& target, double arrowWidth) {
    std::vector<double> found = {target.x + target.width / 2};
    const double step = arrowWidth * SLIDE_STEP;
    const double reach = target.width / 2 - step;
    for (int slide = 1; slide <= MAX_SLIDES && step > 0 && slide * step <= reach; ++slide) {
        found.push_back(found.front() + slide * step);
        found.push_back(found.front() - slide * step);
    }
    return found;
}

/// Beside the target on its right, lying on its side, about the target's middle.
Rect boxBeside(const Request& request, double scale) {
    const double width = request.arrowHeight * scale;
    const double height = request.arrowWidth * scale;
    const double y = std::clamp(request.target.y + request.target.height / 2 - height / 2, request.stage.y,
                                request.stage.bottom() - height);
    return {request.target.right(), y, width, height};
}

} // namespace

std::vector<Rect> drawnParts(const Rect& box, bool below, double bob, bool beside) {
    const Rect away = beside ? Rect{box.x + bob, box.y, box.width, box.height}
                             : Rect{box.x, box.y + (below ? bob : -bob), box.width, box.height};
    return {part(box, SHAFT, below, beside).united(part(away, SHAFT, below, beside)),
            part(box, HEAD, below, beside).united(part(away, HEAD, below, beside))};
}

Placement choose(const Request& request) {
    const Placement fallback = {boxAt(request, request.target.x + request.target.width / 2, request.prefersBelow, 1),
                                request.prefersBelow};
    // Each tier first with its gap before and after the words on their lines, then, in a tight place, without.
    std::vector<Rect> spaced = request.words;
    for (Rect& word : spaced)
        word = word.inflated(request.wordGap, 0);
    const std::vector<Rect> none;
    const std::array<std::array<const std::vector<Rect>*, 4>, 8> tiers = {{
        {&spaced, &request.icons, &request.neighbours, &request.controls},
        {&request.words, &request.icons, &request.neighbours, &request.controls},
        {&spaced, &request.icons, &request.neighbours, &none},
        {&request.words, &request.icons, &request.neighbours, &none},
        {&spaced, &request.icons, &none, &none},
        {&request.words, &request.icons, &none, &none},
        {&spaced, &none, &none, &none},
        {&request.words, &none, &none, &none},
    }};
    const auto fits = [&request](const Rect& box, bool below, bool beside, double bob, const auto& tier) {
        const auto& [words, icons, neighbours, controls] = tier;
        return request.stage.contains(swept(box, below, bob, beside)) && !covers(box, below, bob, beside, *words) &&
               !covers(box, below, bob, beside, *icons) && !covers(box, below, bob, beside, *neighbours) &&
               !covers(box, below, bob, beside, *controls);
    };
    // Above or below, with what gives way left free; whether there would be such a place if it stepped aside.
    bool aboveOrBelowFits = false;
    const auto aboveOrBelow = [&](const auto& tier, const auto& scales) -> std::optional<Placement> {
        for (const bool below : {request.prefersBelow, !request.prefersBelow}) {
            for (const double scale : scales) {
                for (const double centre : centres(request.target, request.arrowWidth * scale)) {
                    const Rect box = boxAt(request, centre, below, scale);
                    if (!fits(box, below, false, request.bob * scale, tier))
                        continue;
                    if (!covers(box, below, request.bob * scale, false, request.givesWay))
                        return Placement{box, below, false, scale};
                    aboveOrBelowFits = true;
                }
            }
        }
        return std::nullopt;
    };
    // Beside, where it covers nothing at all, even what would step aside: on the target's right, else on the free
    // right half of a wide target itself, pointing at its words.
    const auto besideAndFree = [&]() -> std::optional<Placement> {
        for (const auto* tier : {&tiers[0], &tiers[1]}) {
            for (const double scale : SCALES) {
                const Rect outside = boxBeside(request, scale);
                const double bob = request.bob * scale;
                std::vector<Rect> boxes = {outside};
                const double step = request.arrowWidth * scale * SLIDE_STEP;
                const double middle = request.target.x + request.target.width / 2;
                for (double x = request.target.right() - outside.width - bob; step > 0 && x >= middle; x -= step)
                    boxes.push_back({x, outside.y, outside.width, outside.height});
                for (const Rect& box : boxes) {
                    if (fits(box, false, true, bob, *tier) && !covers(box, false, bob, true, request.givesWay))
                        return Placement{box, false, true, scale};
                }
            }
        }
        return std::nullopt;
    };
    for (std::size_t index = 0; index < tiers.size(); ++index) {
        const auto& tier = tiers[index];
        if (const std::optional<Placement> placed = aboveOrBelow(tier, SCALES))
            return *placed;
        // Beside, rather than on what stands round the target, such as the next row, that it would seem to point at;
        // but only where nothing that could step aside keeps it from above or below, or it would come back there.
        if (aboveOrBelowFits)
            continue;
        if (request.mayStandBeside) {
            for (const double scale : SCALES) {
                const Rect box = boxBeside(request, scale);
                if (fits(box, false, true, request.bob * scale, tier))
                    return Placement{box, false, true, scale};
            }
        } else if (index == 1) {
            // Elsewhere it stands beside only where it covers nothing, before it lies on a control, the next card
            // or words above or below.
            if (const std::optional<Placement> placed = besideAndFree())
                return *placed;
        }
    }
    // Rather a small arrow that hides no words than a full one on them, as between words right under the target.
    for (const auto& tier : tiers) {
        if (aboveOrBelowFits)
            break;
        if (const std::optional<Placement> placed = aboveOrBelow(tier, LAST_SCALES))
            return *placed;
    }
    return fallback;
}

} // namespace ArrowPlacement
