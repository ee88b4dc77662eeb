#pragma once

#include "base/Geometry.h"

#include <vector>

/// Where the tutorial's arrow stands beside the control that a step waits for, so that neither its shaft nor its head
/// hides the words of that control or of those around it. All rectangles are in stage pixels.
namespace ArrowPlacement {

/// The arrow's box at rest, and how it points: down onto the target from above, up onto it from below, or, beside it
/// on its right, leftwards onto it.
struct Placement {
    Rect box;
    bool below = false;
    bool beside = false;
    /// Of the arrow's full size; a tight place takes a shorter arrow.
    double scale = 1;
    /// It would lie under the notice, where nothing else leaves it a place: it waits unseen for the notice to go.
    bool waitsForNotice = false;

    bool operator==(const Placement&) const = default;
};

struct Request {
    Rect target;
    /// The arrow's box at full size.
    double arrowWidth = 0;
    double arrowHeight = 0;
    /// Below the target first, else above.
    bool prefersBelow = false;
    /// How far it moves away from the target as it bobs, at full size.
    double bob = 0;
    Rect stage;
    /// The letters of every text on display.
    std::vector<Rect> words;
    /// How far the arrow keeps, where it can, from the letters before and after them on their line, so that it seems
    /// to touch none.
    double wordGap = 0;
    /// The small pictures that go with the words, such as the icon before a figure.
    std::vector<Rect> icons;
    /// What stands beside the target as its like, such as the other rows of its list: an arrow on one of them
    /// seems to point at it.
    std::vector<Rect> neighbours;
    /// The other controls on display, which the arrow had better leave free too.
    std::vector<Rect> controls;
    /// What steps aside for an arrow beside the target, such as the conductor beside a side panel: such an arrow
    /// need not leave it free.
    std::vector<Rect> givesWay;
    /// The larger pictures on display, such as an engine's: left free where a place that covers nothing else does.
    std::vector<Rect> pictures;
    /// What is read whole, as a ticket with its prize: left free like the words.
    std::vector<Rect> keepClear;
    /// Where the notice shows and where it slides: left free, or else waited for, before the arrow lies on anything
    /// else. Empty for none.
    Rect notice;
    /// The conductor's small bubble, left free like the words but by an arrow beside a side panel, where it steps
    /// along with him.
    std::vector<Rect> bubble;
    /// The card or dialog that holds the target: an arrow that covers nothing lies wholly on it or wholly off it
    /// where it can, rather than across its edge, as in the dialog's margin. Empty for none.
    Rect panel;
    /// What the target shows itself, its words and icons, such as the cross of a close button: an arrow may stand
    /// within the target, against them, where nothing round the target leaves it room. Empty for none.
    Rect content;
    /// Whether it may stand beside the target, as on the right of a side panel's control.
    bool mayStandBeside = false;
};

/// What the shaft and the head of an arrow at rest in that box cover as it bobs that far away from its target.
std::vector<Rect> drawnParts(const Rect& box, bool below, double bob, bool beside = false);
/// Where the tip of an arrow at rest in that box lies.
Point tipOf(const Rect& box, bool below, bool beside = false);
/// Where an arrow that covers nothing, not even a picture, lies wholly on the panel that holds the target or wholly
/// off it, that first; pictures count only until no place that covers nothing is left. A speck of an arrow comes only
/// after one that covers nothing but icons and cards, such as the status bar's over a close button in its corner.
/// Then the first place above or below the target free of words, icons, neighbours and controls; else of all but the
/// controls; else of words and icons; else of words. Each of these with the gap from the words first, then without, and
/// always free of what is kept clear and of the bubble. On each of these, the preferred side before the other, a full
/// arrow before a shorter one and the middle of the target before its ends; and where it may stand beside the target
/// and no such place would be free even if what gives way stepped aside, then the first place beside the target on its
/// right, before what frees less. Elsewhere, before it covers a control, a neighbour or an icon, the first arrow that
/// covers nothing at all, not even what gives way: beside the target on its right, then a still shorter one above or
/// below where no control or neighbour stands close beyond its tail, then one within the target's own free part, beside
/// its words or against its content, then a still shorter one in a narrow gap. With none, a still shorter arrow above
/// or below on what frees less; else a place that only what gives way keeps it from. Where only the notice keeps it
/// from a place that covers nothing, that place, waiting for the notice to go; and where nothing is free, all this
/// again under the notice, and then on the bubble, and else the preferred side's middle.
Placement choose(const Request& request);

} // namespace ArrowPlacement
