#include "tutorial/overlay/ArrowPlacement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace ArrowPlacement {
namespace {

/// The picture, pointing down, as shares of its box: the shaft, then the head down to its tip, which leaves a little
/// room to the box's foot.
constexpr Rect SHAFT{40.0 / 120, 10.0 / 140, 40.0 / 120, 57.5 / 140};
constexpr Rect HEAD{12.5 / 120, 67.5 / 140, 95.0 / 120, 62.5 / 140};
constexpr std::array<double, 3> SCALES = {1, 0.75, 0.5};
/// Where none of those leaves the words free.
constexpr std::array<double, 2> LAST_SCALES = {0.4, 0.3};
/// Where nothing larger covers nothing, in a tight corner such as a close button's under the status bar.
constexpr std::array<double, 1> TINY_SCALES = {0.2};
/// Along the target, in arrow widths, as far as the target reaches; a wide row has room beside its middle.
constexpr double SLIDE_STEP = 0.25;
constexpr int MAX_SLIDES = 12;
/// In word gaps: how far beside a control an arrow that covers nothing keeps.
constexpr double CONTROL_GAP = 6;
/// In word gaps: the border of a panel round what it holds, which an arrow that points in from outside may cross.
constexpr double PANEL_BORDER = 2;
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

Point tipOf(const Rect& box, bool below, bool beside) {
    // The head's far end, a little short of the box's edge.
    const double reach = HEAD.y + HEAD.height;
    if (beside)
        return {box.x + (1 - reach) * box.width, box.y + box.height / 2};
    return {box.x + box.width / 2, below ? box.y + (1 - reach) * box.height : box.y + reach * box.height};
}

namespace {

/// Those that cover nothing but what gives way.
constexpr std::size_t FREE_TIERS = 2;

/// The first place on the first `tierCount` tiers; on all of them, else one that only what gives way keeps it from.
/// With `keepToPanel`, only where the arrow lies wholly on the panel that holds the target or wholly off it.
/// With `tiny`, a speck of an arrow where nothing larger covers nothing.
std::optional<Placement> search(const Request& request, std::size_t tierCount, bool keepToPanel = false,
                                bool tiny = true) {
    // Each tier first with its gap before and after the words on their lines, then, in a tight place, without.
    std::vector<Rect> spaced = request.words;
    for (Rect& word : spaced)
        word = word.inflated(request.wordGap, 0);
    // Level with a control close beside it, it seems to point at that control.
    std::vector<Rect> apart = request.controls;
    for (Rect& control : apart)
        control = control.inflated(request.wordGap * CONTROL_GAP, 0);
    const std::vector<Rect> none;
    const std::array<std::array<const std::vector<Rect>*, 4>, 8> tiers = {{
        {&spaced, &request.icons, &request.neighbours, &apart},
        {&request.words, &request.icons, &request.neighbours, &apart},
        {&spaced, &request.icons, &request.neighbours, &none},
        {&request.words, &request.icons, &request.neighbours, &none},
        {&spaced, &request.icons, &none, &none},
        {&request.words, &request.icons, &none, &none},
        {&spaced, &none, &none, &none},
        {&request.words, &none, &none, &none},
    }};
    const std::array freeTiers = {&tiers[0], &tiers[1]};
    // The bubble steps along with the conductor for an arrow beside a side panel.
    const auto fits = [&request, keepToPanel](const Rect& box, bool below, bool beside, double bob, const auto& tier,
                                              bool bubbleGivesWay = false) {
        const auto& [words, icons, neighbours, controls] = tier;
        const Rect reach = swept(box, below, bob, beside);
        // One whose tip alone crosses the panel's thin border lies off it, as above a research card in its column.
        const Rect withinBorder =
            request.panel.inflated(-request.wordGap * PANEL_BORDER, -request.wordGap * PANEL_BORDER);
        if (keepToPanel && withinBorder.intersects(reach) && !request.panel.inflated(1, 1).contains(reach))
            return false;
        return request.stage.contains(reach) && !covers(box, below, bob, beside, *words) &&
               !covers(box, below, bob, beside, request.keepClear) &&
               !covers(box, below, bob, beside, {request.notice}) &&
               !covers(box, below, bob, beside, request.pictures) &&
               (bubbleGivesWay || !covers(box, below, bob, beside, request.bubble)) &&
               !covers(box, below, bob, beside, *icons) && !covers(box, below, bob, beside, *neighbours) &&
               !covers(box, below, bob, beside, *controls);
    };
    const auto isFree = [&](const Rect& box, bool below, bool beside, double scale, const auto& tier) {
        const double bob = request.bob * scale;
        return fits(box, below, beside, bob, tier) && !covers(box, below, bob, beside, request.givesWay);
    };
    // Close before another control or the target's like beyond its tail, a small arrow in the gap between them
    // seems to point from that one, or at it, as much as at its target.
    const auto crowded = [&request](const Rect& box, bool below, double scale) {
        const Rect reach = swept(box, below, request.bob * scale, false);
        const double depth = request.arrowHeight / 2;
        const Rect beyond = below ? Rect{reach.x, reach.bottom(), reach.width, depth}
                                  : Rect{reach.x, reach.y - depth, reach.width, depth};
        const auto near = [&beyond](const Rect& thing) {
            return !beyond.intersection(thing).inflated(-ROUNDING_SLACK, -ROUNDING_SLACK).isEmpty();
        };
        return std::ranges::any_of(request.controls, near) || std::ranges::any_of(request.neighbours, near);
    };
    // Above or below, with what gives way left free; the first place that would be free if it stepped aside.
    std::optional<Placement> onWhatGivesWay;
    const auto aboveOrBelow = [&](const auto& tier, const auto& scales,
                                  bool spaciousOnly = false) -> std::optional<Placement> {
        for (const bool below : {request.prefersBelow, !request.prefersBelow}) {
            for (const double scale : scales) {
                for (const double centre : centres(request.target, request.arrowWidth * scale)) {
                    const Rect box = boxAt(request, centre, below, scale);
                    if (spaciousOnly && crowded(box, below, scale))
                        continue;
                    if (!fits(box, below, false, request.bob * scale, tier))
                        continue;
                    if (!covers(box, below, request.bob * scale, false, request.givesWay))
                        return Placement{box, below, false, scale};
                    if (!onWhatGivesWay)
                        onWhatGivesWay = Placement{box, below, false, scale};
                }
            }
        }
        return std::nullopt;
    };
    // Beside, where it covers nothing at all, even what would step aside: on the target's right.
    const auto besideAndFree = [&](std::span<const double> scales) -> std::optional<Placement> {
        for (const auto* tier : freeTiers) {
            for (const double scale : scales) {
                if (const Rect box = boxBeside(request, scale); isFree(box, false, true, scale, *tier))
                    return Placement{box, false, true, scale};
            }
        }
        return std::nullopt;
    };
    // Within the target's own free part: on the free right half of a wide target, pointing at its words, else right
    // against what it shows, above, below or on its right, such as the cross of a close button in a tight corner.
    const auto withinTarget = [&](std::span<const double> scales) -> std::optional<Placement> {
        for (const auto* tier : freeTiers) {
            for (const double scale : scales) {
                const Rect outside = boxBeside(request, scale);
                const double bob = request.bob * scale;
                const double step = request.arrowWidth * scale * SLIDE_STEP;
                const double middle = request.target.x + request.target.width / 2;
                for (double x = request.target.right() - outside.width - bob; step > 0 && x >= middle; x -= step) {
                    if (const Rect box{x, outside.y, outside.width, outside.height};
                        isFree(box, false, true, scale, *tier))
                        return Placement{box, false, true, scale};
                }
            }
        }
        if (request.content.isEmpty())
            return std::nullopt;
        Request within = request;
        within.target = request.content;
        for (const auto* tier : freeTiers) {
            for (const double scale : scales) {
                for (const bool below : {request.prefersBelow, !request.prefersBelow}) {
                    if (const Rect box = boxAt(within, within.target.center().x, below, scale);
                        isFree(box, below, false, scale, *tier))
                        return Placement{box, below, false, scale};
                }
                if (const Rect box = boxBeside(within, scale); isFree(box, false, true, scale, *tier))
                    return Placement{box, false, true, scale};
            }
        }
        return std::nullopt;
    };
    // The smallest arrow that covers nothing: smaller, then within the target, then smaller in a narrow gap.
    const auto coversNothing = [&]() -> std::optional<Placement> {
        if (const std::optional<Placement> placed = besideAndFree(SCALES))
            return placed;
        for (const auto* free : freeTiers) {
            if (const std::optional<Placement> placed = aboveOrBelow(*free, LAST_SCALES, true))
                return placed;
        }
        if (const std::optional<Placement> placed = besideAndFree(LAST_SCALES))
            return placed;
        if (onWhatGivesWay)
            return std::nullopt;
        if (const std::optional<Placement> placed = withinTarget(SCALES))
            return placed;
        if (const std::optional<Placement> placed = withinTarget(LAST_SCALES))
            return placed;
        for (const auto* free : freeTiers) {
            if (const std::optional<Placement> placed = aboveOrBelow(*free, LAST_SCALES))
                return placed;
        }
        if (onWhatGivesWay)
            return std::nullopt;
        if (!tiny)
            return std::nullopt;
        for (const auto* free : freeTiers) {
            if (const std::optional<Placement> placed = aboveOrBelow(*free, TINY_SCALES))
                return placed;
        }
        if (const std::optional<Placement> placed = besideAndFree(TINY_SCALES))
            return placed;
        return onWhatGivesWay ? std::nullopt : withinTarget(TINY_SCALES);
    };
    for (std::size_t index = 0; index < std::min(tierCount, tiers.size()); ++index) {
        const auto& tier = tiers[index];
        if (const std::optional<Placement> placed = aboveOrBelow(tier, SCALES))
            return *placed;
        // Beside, rather than on what stands round the target, such as the next row, that it would seem to point at;
        // but only where nothing that could step aside keeps it from above or below, or it would come back there.
        if (onWhatGivesWay)
            continue;
        if (request.mayStandBeside) {
            for (const double scale : SCALES) {
                const Rect box = boxBeside(request, scale);
                if (fits(box, false, true, request.bob * scale, tier, true))
                    return Placement{box, false, true, scale};
            }
        } else if (index == 1) {
            // Elsewhere the smallest arrow that covers nothing comes before one on a control, the next card, an icon
            // or words above or below.
            if (const std::optional<Placement> placed = coversNothing())
                return *placed;
        }
    }
    if (tierCount < tiers.size())
        return std::nullopt;
    // Rather a small arrow that hides no words than a full one on them, as between words right under the target.
    for (const auto& tier : tiers) {
        if (onWhatGivesWay)
            break;
        if (const std::optional<Placement> placed = aboveOrBelow(tier, LAST_SCALES))
            return *placed;
    }
    return onWhatGivesWay;
}

/// Across the edge of its dialog, as in the dialog's margin, it seems to point at nothing.
std::optional<Placement> coversNothing(const Request& asked, bool tiny) {
    if (!asked.panel.isEmpty() && !asked.mayStandBeside) {
        if (const std::optional<Placement> placed = search(asked, FREE_TIERS, true, tiny))
            return placed;
    }
    return search(asked, FREE_TIERS, false, tiny);
}

/// An arrow larger than a speck that covers nothing; else rather one on an icon or a card, such as the status bar's
/// over a close button in its corner, or on the free part of a picture's box, such as beside the engine below a tab,
/// than one too small to be seen.
std::optional<Placement> seenAndFree(const Request& request) {
    if (const std::optional<Placement> placed = coversNothing(request, false))
        return placed;
    Request onIcons = request;
    onIcons.icons.clear();
    if (const std::optional<Placement> placed = coversNothing(onIcons, false))
        return placed;
    if (request.pictures.empty())
        return std::nullopt;
    Request onPictures = request;
    onPictures.pictures.clear();
    return coversNothing(onPictures, false);
}

} // namespace

Placement choose(const Request& request) {
    if (const std::optional<Placement> placed = seenAndFree(request))
        return *placed;
    Request onIcons = request;
    onIcons.icons.clear();
    Request onPictures = request;
    onPictures.pictures.clear();
    // And rather wait unseen for the notice to go from such a place than show a speck meanwhile.
    if (!request.notice.isEmpty()) {
        for (Request beneath : {request, onIcons}) {
            beneath.notice = {};
            if (std::optional<Placement> placed = coversNothing(beneath, false)) {
                placed->waitsForNotice = true;
                return *placed;
            }
        }
    }
    if (const std::optional<Placement> placed = coversNothing(request, true))
        return *placed;
    // A picture is left free where that leaves a free place; else it counts for nothing.
    if (!request.pictures.empty())
        return choose(onPictures);
    // A place that only the notice takes now it waits for, rather than lie on anything else.
    Request beneath = request;
    beneath.notice = {};
    if (!request.notice.isEmpty()) {
        if (std::optional<Placement> placed = search(beneath, FREE_TIERS)) {
            placed->waitsForNotice = true;
            return *placed;
        }
    }
    if (const std::optional<Placement> placed = search(request, SIZE_MAX))
        return *placed;
    // Rather under the notice, and then on the bubble, than on words.
    if (!request.notice.isEmpty()) {
        Placement placed = choose(beneath);
        placed.waitsForNotice =
            covers(placed.box, placed.below, request.bob * placed.scale, placed.beside, {request.notice});
        return placed;
    }
    if (!request.bubble.empty()) {
        Request onBubble = request;
        onBubble.bubble.clear();
        return choose(onBubble);
    }
    return {boxAt(request, request.target.x + request.target.width / 2, request.prefersBelow, 1), request.prefersBelow};
}

} // namespace ArrowPlacement
