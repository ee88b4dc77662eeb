#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"
#include "system/basic/RootObject.h"

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class FXElement;
class FXImage;
struct FXPointer;
class StationManager;

/// The drawn station's scene, which the game's station and the tutorial's share: the box with the ground, the
/// tracks and the eleven buildings, fitted to the display and moved by drags, which it tells from taps; the
/// buildings placed as their pictures arrive, with their names and levels on labels that it keeps whole on the
/// display; and the building under the finger, found by its pixels.
///
/// It knows neither server nor rules: the pictures come from the `StationManager` it is given, the levels and names
/// from its owner, which also decides what a touched building opens.
class StationScene final : public RootObject {
public:
    /// A drag shorter than this between press and release still counts as a tap on the building under the finger.
    static constexpr double MAX_TAP_DISTANCE = 20;
    /// The picture of the library that the station's layouts use, in the interface's asset folder: a first opening
    /// that has it decoded ahead spares the wait for that.
    static constexpr std::string_view LIBRARY_PICTURE = "shared/assets/LibraryStation.atf";

    /// `layout` holds "mStationBox" with its "mMarkerBackground", "mMarkerTracks", and the buildings' "mMarkerNN"
    /// and "mBuildingNN".
    StationScene(const Ref<FXElement>& layout, Ref<StationManager> art);

    const Ref<FXElement>& box() const { return mBox; }
    const Ref<FXImage>& background() const { return mBackground; }
    const Ref<StationManager>& art() const { return mArt; }

    /// Covers the display with the ground, its bottom right corner at the display's, or as near to that as every
    /// label stands whole.
    void fit();
    /// Moves the scene by a drag on each axis only as far as the ground reaches.
    void scrollBy(Point step);
    /// Puts the box at an x and keeps the labels that show whole.
    void moveTo(double x);
    /// The box's x nearest to `x`, as far as the ground reaches and at most `reach` from it, at which no label is cut
    /// by the display's edge; `x` itself when there is none. A label whose middle is on the display is moved in from
    /// the edge to stand whole, so only those whose middle lies beyond it can be cut.
    double restingX(double x, double reach = std::numeric_limits<double>::infinity()) const;
    /// One frame of the glide to rest that follows a drag.
    void update();
    /// Keeps the labels above this y of the display, the top of a bar that covers the display's lower edge.
    void setLowerEdge(double y);
    /// Moves the labels that this area of the display would hide, such as a bubble of the HUD, to below it, or above
    /// it where the display's foot leaves no room below; none puts them back.
    void setCoveredArea(const std::optional<Rect>& area);
    /// Moves the labels that these areas of the display would hide, such as a figure and his words beside him, the
    /// shorter way out, below or above, to where none of them hides them and the display's foot leaves room, and
    /// where it can, onto no other label; a label already moved out stays where it stands while that leaves it free.
    /// Where there is no such place, as `setCoveredArea` does with the first that hides them. None puts them back.
    void setCoveredAreas(std::vector<Rect> areas);
    /// A press, where a drag of the scene may begin.
    void press(const FXPointer& pointer);
    /// Moves the scene with a pointer that is held down. False, and nothing moved, while it is up.
    bool drag(const FXPointer& pointer);
    /// Ends the touch: whether it stayed short enough to be a tap.
    bool release();
    /// Shows ground and tracks, loading each file only when it changes; the cache keeps them for the next visit.
    void showGround(const std::string& backgroundFile, const std::string& tracksFile);

    /// The building's picture, by art slot; null until it is placed.
    Ref<FXImage> building(int slot) const;
    bool isPlaced(int slot) const { return building(slot) != nullptr; }
    /// The label under a building, which holds its name and level.
    Ref<FXElement> label(int slot) const;
    /// The middle of a building's label where the layout puts it, in the scene's own units.
    double labelCentre(int slot) const;
    /// Puts the slot's arrived picture at its level's place and shows its label.
    void placeBuilding(int slot, int level, const std::string& name);
    /// Shows another level at once: its picture once it has arrived, moved from `fromLevel`'s place.
    void showLevel(int slot, int level, int fromLevel);

    /// Highlights the building whose picture holds an opaque, not white pixel under the pointer; none while the
    /// pointer is over a marker of the scene.
    void findFocus(const FXPointer& pointer, bool onMarker);
    /// Takes the highlight off a building whose picture or label the pointer leaves.
    void leave(FXElement& element);
    /// The art slot of the highlighted building; -1 for none.
    int focusedSlot() const;
    /// A point on the display, near the middle of the building's picture, that the pixel test takes for the
    /// building; none while it has no picture or pixels.
    std::optional<Point> pointOn(int slot) const;
    /// Where the building's picture takes a tap, round its solid pixels, in stage pixels; none without a picture.
    std::optional<Rect> solidBounds(int slot) const;

    void dispose() override;

private:
    double stageWidth() const;
    bool cutsLabel(double x) const;
    void keepLabelsWhole();
    /// Where a label that `first` of the covered areas hides moves to, in the scene's units; in the shorter way out,
    /// where it can, onto none of the other labels, as they show, and at `shownY`, where it stands, if that is free.
    double outOfCoveredAreas(const Rect& first, const Rect& shown, double y, const FXElement& tag,
                             const std::vector<Rect>& otherLabels, double shownY) const;

    Ref<FXElement> mLayout;
    Ref<FXElement> mBox;
    Ref<FXImage> mBackground;
    Ref<FXImage> mTracks;
    Ref<StationManager> mArt;
    std::string mBackgroundFile;
    std::string mTracksFile;
    std::array<Ref<FXImage>, 11> mBuildings;
    /// The labels as last found in the layout: the scene measures them all for each place that it tries.
    mutable std::array<Ref<FXElement>, 11> mLabels;
    /// Where the layout puts each label, in the scene's units.
    std::array<double, 11> mLabelHomes{};
    std::array<double, 11> mLabelHomeYs{};
    std::optional<double> mLowerEdge;
    std::vector<Rect> mCoveredAreas;
    /// Whether a covered label takes the shorter way out rather than below first.
    bool mShorterWayOut = false;
    std::optional<double> mRestX;
    Ref<FXImage> mFocus;
    Point mLastPointer;
    Point mDragDistance;
};
