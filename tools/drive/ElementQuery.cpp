/*
 * Works out what a player would see and could press in the element tree, for the commands and for
 * InterfacePlayer. A query is resolved from the root down, one dotted step at a time, over
 * elements that are shown. Geometry is in absolute coordinates, cut by the clips on the way up to
 * the root, and covering is judged by a hit test on the middle of what remains. Nothing is
 * remembered between calls, so an answer may be out of date once a frame has run.
 */
#include "drive/ElementQuery.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXGroup.h"
#include "system/UI/fxUI/FXScrollbar.h"
#include "system/UI/fxUI/FXSwitch.h"
#include "system/UI/fxUI/FXText.h"
#include "system/UI/fxUI/FXTextInput.h"
#include "system/UI/fxUI/FXUI.h"

#include <algorithm>

namespace drive {
namespace {

/// Calls `visit` with each shown element below the parent, in drawing order. The searches between frames take as long
/// as the frames themselves under the sanitizers, so the cheapest test comes first.
template <class Visit> void forEachShown(const FXElement& parent, const Visit& visit) {
    // Visiting a child before its own children gives the drawing order. A child that is not shown
    // is not entered, so nothing below it is visited either.
    for (const Ref<FXElement>& child : parent.getChildren()) {
        if (child->getAbsoluteVisibility() && child->visible() && child->getAbsoluteAlpha() > 0) {
            visit(child);
            forEachShown(*child, visit);
        }
    }
}

Elements shownBelow(const Elements& scopes, std::string_view name) {
    Elements found;
    for (const Ref<FXElement>& scope : scopes) {
        forEachShown(*scope, [&](const Ref<FXElement>& element) {
            if (element->hasName(name))
                found.push_back(element);
        });
    }
    const auto covered = [](const Ref<FXElement>& element) { return isCovered(*element); };
    // Covered matches go only if an uncovered one remains. With all of them covered they stay,
    // which lets InterfacePlayer::waitFor find an element under a loading screen and wait for it
    // to come out. Since the covered ones are dropped before counting, "#1" can mean the second
    // match in the tree.
    if (!std::ranges::all_of(found, covered))
        std::erase_if(found, covered);
    return found;
}

/// The child indices from the root down; these compare in drawing order.
std::vector<int> positionInTree(const FXElement& element) {
    const Ref<FXElement> parent = element.parent();
    if (!parent)
        return {};
    std::vector<int> position = positionInTree(*parent);
    // The path grows from the root, whose own position is empty. The cast is there because
    // getChildIndex takes a pointer to a non-const element.
    position.push_back(parent->getChildIndex(const_cast<FXElement*>(&element)));
    return position;
}

} // namespace

bool drawnAfter(const FXElement& element, const FXElement& other) {
    // Vectors compare number by number: {0, 2} comes after {0, 1, 5}, and {0, 3} after its parent
    // {0}. An element is not drawn after itself.
    return positionInTree(element) > positionInTree(other);
}

namespace {

Ref<FXElement> elementAt(Point point, const FXElement* passThrough) {
    const Ref<FXUI> root = FXUI::getInstance();
    return root->searchClickElement(*root, point.x, point.y, passThrough);
}

} // namespace

Elements shownElements() {
    Elements shown;
    // Asks for an existing root, so the list is simply empty before there is an interface. The
    // root itself is not in the list.
    if (const Ref<FXUI> root = FXUI::existing())
        forEachShown(*root, [&](const Ref<FXElement>& element) { shown.push_back(element); });
    return shown;
}

Ref<FXElement> findShown(std::string_view query) {
    if (!FXUI::existing())
        return nullptr;
    Elements matches = {FXUI::existing()};
    // The matches of one step are the scopes of the next: "A#2.B" keeps the second A, then looks
    // for B at any depth below it. Without a number all matches stay as scopes.
    for (const std::string& step : split(query, ".")) {
        const std::vector<std::string> nameAndNumber = split(step, "#");
        matches = shownBelow(matches, nameAndNumber.front());
        if (nameAndNumber.size() > 1) {
            // "#2" becomes index 1. "#0" becomes -1, which wraps to a huge size_t, fails the
            // comparison below and so matches nothing.
            const size_t index = toInt32(parseNumber(nameAndNumber.back())) - 1;
            matches = index < matches.size() ? Elements{matches[index]} : Elements();
        }
    }
    return matches.empty() ? nullptr : matches.front();
}

std::string whyNotShown(std::string_view query) {
    // Only the last name is looked up, and in the whole tree: for "A#2.B" an element B under some
    // other parent is enough for "is not shown".
    const std::string name = split(split(query, ".").back(), "#").front();
    const bool exists = FXUI::existing() && FXUI::existing()->searchElementByName(name);
    return std::string(query) + (exists ? " is not shown" : " does not exist");
}

Rect clipped(const FXElement& element, const Rect& area) {
    const Ref<FXElement> parent = element.parent();
    // The recursion ends at the root, which cuts the area to its own size. On the way there, the
    // element's own clip and those of its ancestors have each narrowed it.
    if (!parent)
        return area.intersection({0, 0, element.getAbsoluteWidth(), element.getAbsoluteHeight()});
    const std::optional<Rect>& clip = element.getClipRect();
    return clipped(*parent,
                   clip ? area.intersection({element.getAbsoluteX(), element.getAbsoluteY(), clip->width, clip->height})
                        : area);
}

Rect visibleArea(const FXElement& element) {
    Rect bounds = element.getAbsoluteBounds();
    if (bounds.width < 0) // mirrored
        bounds = {bounds.right(), bounds.y, -bounds.width, bounds.height};
    return clipped(element, bounds);
}

bool isCovered(const FXElement& element, const FXElement* passThrough) {
    const Rect area = visibleArea(element);
    if (area.isEmpty()) // scrolled away: it shares the lot of its window
        return element.parent() && isCovered(*element.parent(), passThrough);
    // Only the middle of the visible part is probed, so a notice over a corner does not count as
    // covering.
    const Ref<FXElement> hit = elementAt(area.center(), passThrough);
    // A hit covers the element only if it belongs to another screen and is drawn later; a
    // neighbour on the same screen is left for obstacleTo to find.
    return hit && !element.isDescendant(hit) && hit->getParentScreen() != element.getParentScreen() &&
           positionInTree(*hit) > positionInTree(element);
}

Ref<FXElement> obstacleTo(FXElement& element) {
    const Ref<FXUI> root = FXUI::getInstance();
    const Ref<FXElement> hit = elementAt(visibleArea(element).center(), nullptr);
    // The root stands for "nothing takes input here"; InterfacePlayer::reach recognises it by its
    // missing parent.
    if (!hit || hit == root || !root->acceptsInputOn(hit))
        return root;
    const bool standsIn = !element.getAbsoluteClickable() && hit->isDescendant(&element); // as a button for its label
    return element.isDescendant(hit) || standsIn ? nullptr : hit;
}

bool isControl(const FXElement& element) {
    // The cast also takes in classes derived from FXButton, whereas switches and inputs are told
    // by their type.
    return dynamic_cast<const FXButton*>(&element) || element.getType() == FXSwitch::TYPE ||
           element.getType() == FXTextInput::TYPE;
}

std::string shownText(const FXElement& element) {
    if (const auto* text = dynamic_cast<const FXText*>(&element))
        return text->displayText();
    if (const auto* input = dynamic_cast<const FXTextInput*>(&element))
        return input->showAsPassword() ? std::string(utf16Length(input->text()), '*') : input->text();
    std::vector<std::string> texts;
    for (const Ref<FXElement>& child : element.getChildren())
        if (std::string text = child->visible() ? shownText(*child) : ""; !text.empty())
            texts.push_back(std::move(text));
    return join(texts, " ");
}

std::string describe(const FXElement& element) {
    // A screen ends the climb, so the description starts at the nearest one and not at the root.
    if (const auto* screen = dynamic_cast<const FXScreen*>(&element))
        return screen->fileName().empty() ? screen->name() : screen->fileName();
    const std::string own = element.hasName("") ? "<" + std::string(element.getType()) + ">" : element.name();
    const Ref<FXElement> parent = element.parent();
    return parent ? describe(*parent) + (parent.as<FXScreen>() ? " " : ".") + own : own;
}

} // namespace drive
