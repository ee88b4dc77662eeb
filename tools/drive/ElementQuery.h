#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"

#include <string>
#include <string_view>
#include <vector>

class FXElement;

/// What a player would see of the element tree.
namespace drive {

using Elements = std::vector<Ref<FXElement>>;

/// Every element that is visible, in drawing order, including those scrolled out of their window.
Elements shownElements();
/// The shown element that "NAME", "NAME#2" or "A#2.B" stands for, or null. Elements are counted in drawing order, and
/// those under another screen count only when there is no other.
Ref<FXElement> findShown(std::string_view query);
/// Tells a hidden element from an absent one.
std::string whyNotShown(std::string_view query);

/// The part of an area of the element that the stage and the clips above it leave.
Rect clipped(const FXElement& element, const Rect& area);
Rect visibleArea(const FXElement& element);
/// Whether another screen lies over the element; `passThrough` and all in it do not count.
bool isCovered(const FXElement& element, const FXElement* passThrough = nullptr);
/// Whether the element is drawn after, and so over, the other.
bool drawnAfter(const FXElement& element, const FXElement& other);
/// What takes a press on the middle of the element instead of it; null when the press would arrive.
Ref<FXElement> obstacleTo(FXElement& element);

/// A button of any kind, a switch or a text input.
bool isControl(const FXElement& element);
/// What a text or an input shows; for any other element, the texts in it.
std::string shownText(const FXElement& element);
/// Names the element for a report: "shop/Shop.xml mRow.mBtBuy".
std::string describe(const FXElement& element);

} // namespace drive
