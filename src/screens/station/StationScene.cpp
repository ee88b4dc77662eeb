/*
 * Fits and scrolls a box of pictures, keeps its labels readable and tests touches against bitmap
 * pixels. The box's x and y are in stage units, which are display pixels divided by the root's
 * scale; places inside the box are in scene units, which the box's scale turns into stage units.
 * Changes of the box's place, the lower edge or the covered areas end in `keepLabelsWhole`, which
 * starts from the label places that the constructor stored. A touch runs through `press`, `drag`
 * and `release`; after a drag, `release` sets `mRestX`, and `update` glides the box there.
 */
#include "screens/station/StationScene.h"

#include "base/Numbers.h"
#include "platform/display/Image.h"
#include "platform/gpu/Bitmap.h"
#include "screens/station/StationManager.h"
#include "screens/station/StationPictures.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/UI/fxUI/TextureCache.h"
#include "system/graphics3D/Graphics3DManager.h"
#include "system/lang/Locale.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t FOCUS_HIGHLIGHT = 0x888888;
// The pixel tests leave out this one value, so pure white parts of a picture do not count as
// building.
constexpr uint32_t OPAQUE_WHITE = 0xFFFFFFFF;
/// Room between a label moved in from the edge and the edge.
constexpr double LABEL_MARGIN = 8;
/// How finely the resting places are looked for, and the share of the way that the glide to one goes in a frame.
constexpr double REST_SEARCH_STEP = 4;
// From 40 units away the glide goes to 30, then 22.5; after 13 frames 0.95 is left, and the next
// frame lands on the place.
constexpr double GLIDE_SHARE = 0.25;

uint32_t argbOf(const Pixel& pixel) {
    return uint32_t(pixel.a) << 24 | pixel.rgb();
}

bool isSlot(int slot) {
    return slot >= 0 && slot < StationPictures::NUM_SLOTS;
}

} // namespace

StationScene::StationScene(const Ref<FXElement>& layout, Ref<StationManager> art)
    : mLayout(layout), mBox(layout->require("mStationBox")), mBackground(layout->require<FXImage>("mMarkerBackground")),
      mTracks(layout->search<FXImage>("mMarkerTracks")), mArt(std::move(art)) {
    // Everything in the box starts hidden; `showGround` and `placeBuilding` show their parts
    // later.
    for (const Ref<FXElement>& child : mBox->getChildren())
        child->setVisible(false);
    for (int slot = 0; slot < StationPictures::NUM_SLOTS; ++slot) {
        if (const Ref<FXElement> tag = label(slot)) {
            // Stored before anything moves a label. `keepLabelsWhole` overwrites the elements' own
            // x and y, so these are the only record of where the layout put them.
            mLabelHomes[size_t(slot)] = tag->x();
            mLabelHomeYs[size_t(slot)] = tag->y();
        }
    }
}

// Scaling and scrolling

double StationScene::stageWidth() const {
    const Ref<FXUI> root = FXUI::getInstance();
    return root->getAbsoluteWidth() / root->scaleX();
}

void StationScene::fit() {
    const Ref<FXUI> root = FXUI::getInstance();
    const double stageHeight = root->getAbsoluteHeight() / root->scaleY();
    const double width = mBackground->rawWidth();
    const double height = mBackground->rawHeight();
    double scale = stageWidth() / width;
    // The larger of the two scales wins, so the ground leaves no strip bare. With a stage of 1000
    // by 600 and a ground of 2000 by 1000, the width asks for 0.5, which is only 500 high; the
    // scale becomes 0.6 and the ground 1200 by 600.
    if (height * scale < stageHeight)
        scale = stageHeight / height;
    mBox->setScaleX(scale);
    mBox->setScaleY(scale);
    mBox->setY(stageHeight - height * scale);
    // A glide still under way aims at a place worked out for the old scale, so it is dropped. The
    // new scale and y must be set before the next line, which reads both while it searches and
    // places the labels.
    mRestX.reset();
    moveTo(restingX(stageWidth() - width * scale));
}

void StationScene::scrollBy(Point step) {
    const Ref<FXUI> root = FXUI::getInstance();
    const double scale = mBox->scaleX();
    // The step comes in display pixels, the box stands in stage units.
    const double x = mBox->x() + step.x / root->scaleX();
    const double y = mBox->y() + step.y / root->scaleY();
    mRestX.reset();
    // A step that would pass the ground's edge is dropped on that axis, and the other axis may
    // still move. With a stage of 1000 and a ground 1200 wide, x stays within -200 and 0.
    if (x <= 0 && -x <= mBackground->rawWidth() * scale - stageWidth())
        mBox->setX(x);
    if (y <= 0 && -y <= mBackground->rawHeight() * scale - root->getAbsoluteHeight() / root->scaleY())
        mBox->setY(y);
    keepLabelsWhole();
}

void StationScene::moveTo(double x) {
    mBox->setX(x);
    keepLabelsWhole();
}

bool StationScene::cutsLabel(double x) const {
    const double scale = mBox->scaleX();
    const double stage = stageWidth();
    for (int slot = 0; slot < StationPictures::NUM_SLOTS; ++slot) {
        // Those still hidden too, which show once their pictures have arrived.
        const Ref<FXElement> tag = label(slot);
        if (!tag)
            continue;
        // Measured from the stored home, not from the label's present x, which `keepLabelsWhole`
        // may have shifted for another place of the box.
        const double left = x + mLabelHomes[size_t(slot)] * scale;
        const double right = left + tag->width() * scale;
        const double middle = (left + right) / 2;
        // On a stage of 1000, a label 100 wide with its left at 960 has its middle at 1010 and is
        // cut. With its left at 940 the middle is at 990, and `keepLabelsWhole` moves it in whole.
        if ((middle < 0 || middle > stage) && left < stage && right > 0)
            return true;
    }
    return false;
}

double StationScene::restingX(double x, double reach) const {
    // Never above 0, even if the ground is narrower than the stage, as `std::clamp` needs its
    // lower bound not to exceed the upper.
    const double lowest = std::min(0.0, stageWidth() - mBackground->rawWidth() * mBox->scaleX());
    x = std::clamp(x, lowest, 0.0);
    // Searches outwards in steps of 4, so the first hit is the nearest of the places tried; at
    // equal distance the smaller x wins. No two places in the range lie further apart than
    // -`lowest`, which ends the search even when `reach` is infinite.
    for (double distance = 0; distance <= std::min(-lowest, reach); distance += REST_SEARCH_STEP) {
        for (const double candidate : {x - distance, x + distance}) {
            if (candidate >= lowest && candidate <= 0 && !cutsLabel(candidate))
                return candidate;
        }
    }
    return x;
}

void StationScene::update() {
    if (!mRestX)
        return;
    const double x = mBox->x();
    // A share of the remaining way never quite arrives, so the last unit is taken in one go and
    // the glide ends.
    if (std::abs(*mRestX - x) < 1) {
        moveTo(*mRestX);
        mRestX.reset();
    } else {
        moveTo(x + (*mRestX - x) * GLIDE_SHARE);
    }
}

void StationScene::setLowerEdge(double y) {
    mLowerEdge = y;
    keepLabelsWhole();
}

void StationScene::setCoveredArea(const std::optional<Rect>& area) {
    std::vector<Rect> areas;
    if (area)
        areas.push_back(*area);
    // An unchanged area in the same mode costs nothing. Both setters write the same list and mode,
    // so the latest call replaces what the other one set.
    if (areas == mCoveredAreas && !mShorterWayOut)
        return;
    mCoveredAreas = std::move(areas);
    mShorterWayOut = false;
    keepLabelsWhole();
}

void StationScene::setCoveredAreas(std::vector<Rect> areas) {
    if (areas == mCoveredAreas && mShorterWayOut)
        return;
    mCoveredAreas = std::move(areas);
    mShorterWayOut = true;
    keepLabelsWhole();
}

// Places every label anew in two passes: first its x and its y without regard to covered areas,
// then the way out for those that an area hides. Starting from the homes keeps shifts from adding
// up over many calls. Labels that are still hidden take part too.
void StationScene::keepLabelsWhole() {
    const double scale = mBox->scaleX();
    const double x = mBox->x();
    const double stage = stageWidth();
    struct Placed {
        Ref<FXElement> tag;
        Rect shown;
        double y = 0;
        const Rect* coveredBy = nullptr;
    };
    std::vector<Placed> labels;
    for (int slot = 0; slot < StationPictures::NUM_SLOTS; ++slot) {
        const Ref<FXElement> tag = label(slot);
        if (!tag)
            continue;
        const double home = mLabelHomes[size_t(slot)];
        const double middle = x + (home + tag->width() / 2) * scale;
        // The range of x, in scene units, that keeps the margin on both sides. With the box at
        // -200 and scale 0.5, `first` is 208 / 0.5 = 416, which shows at 8. For a label too wide
        // for the display, `last` is raised to `first`, so its left edge stays in view.
        const double first = (LABEL_MARGIN - x) / scale;
        const double last = std::max(first, (stage - LABEL_MARGIN - x) / scale - tag->width());
        tag->setX(middle >= 0 && middle <= stage ? std::clamp(home, first, last) : home);
        const double homeY = mLabelHomeYs[size_t(slot)];
        const double y =
            mLowerEdge ? std::min(homeY, (*mLowerEdge - LABEL_MARGIN - mBox->y()) / scale - tag->height()) : homeY;
        const Rect shown = {x + tag->x() * scale, mBox->y() + y * scale, tag->width() * scale, tag->height() * scale};
        const auto hides = [&shown](const Rect& area) { return shown.intersects(area); };
        const auto covering = std::ranges::find_if(mCoveredAreas, hides);
        // The pointer leads into `mCoveredAreas`, which must not change before the second pass has
        // used it.
        labels.push_back({tag, shown, y, covering != mCoveredAreas.end() ? &*covering : nullptr});
    }
    // The names that an area hides move out of it; beside a figure, onto none of the names that stay.
    std::vector<Rect> taken;
    for (const Placed& each : labels) {
        if (!each.coveredBy)
            taken.push_back(each.shown);
    }
    for (Placed& each : labels) {
        if (each.coveredBy) {
            // The label's own y is still the one from the previous call, as `setY` comes only
            // after this; it tells the search where the label stands now.
            each.y = outOfCoveredAreas(*each.coveredBy, each.shown, each.y, *each.tag, taken, each.tag->y());
            Rect moved = each.shown;
            moved.y = mBox->y() + each.y * scale;
            // Labels moved earlier in slot order count as obstacles for the later ones, so two of
            // them do not choose the same free place.
            taken.push_back(moved);
        }
        each.tag->setY(each.y);
    }
}

double StationScene::outOfCoveredAreas(const Rect& first, const Rect& shown, double y, const FXElement& tag,
                                       const std::vector<Rect>& otherLabels, double shownY) const {
    const double scale = mBox->scaleX();
    const Ref<FXUI> root = FXUI::getInstance();
    const double foot = mLowerEdge.value_or(root->getAbsoluteHeight() / root->scaleY());
    // Both give the y of the label's top in scene units. At scale 1 with the box at 0, an area
    // from 90 to 200 and a label 30 high give 208 below and 52 above.
    const auto below = [&](const Rect& area) { return (area.bottom() + LABEL_MARGIN - mBox->y()) / scale; };
    const auto above = [&](const Rect& area) { return (area.y - LABEL_MARGIN - mBox->y()) / scale - tag.height(); };
    // The foot of the display, or the bar on it, counts in both modes, the display's top only in
    // the shorter way out.
    const auto fits = [&](double top) {
        const double shownTop = mBox->y() + top * scale;
        return shownTop + tag.height() * scale <= foot - LABEL_MARGIN && (!mShorterWayOut || shownTop >= 0);
    };
    if (mShorterWayOut) {
        // Beside a figure and his words: out of them the shorter way, as a building's name stays near it, and where
        // it can, onto no other name, below or above one that stands in its way.
        std::vector<double> places;
        for (const Rect& area : mCoveredAreas) {
            places.push_back(below(area));
            places.push_back(above(area));
        }
        for (const Rect& other : otherLabels) {
            // Only labels that share some width with this one can stand in its way, since it moves
            // up or down but not sideways.
            if (other.right() > shown.x && other.x < shown.right()) {
                places.push_back(below(other));
                places.push_back(above(other));
            }
        }
        // For a label at 100, the places 208 and 52 are 108 and 48 away, so 52 is tried first. The
        // sort is stable, so at equal distance areas come before labels, and below before above.
        std::ranges::stable_sort(places, {}, [y](double place) { return std::abs(place - y); });
        const auto placeAt = [&](double place) {
            Rect moved = shown;
            moved.y = mBox->y() + place * scale;
            return moved;
        };
        const auto outOfAreas = [&](double place) {
            const Rect moved = placeAt(place);
            return fits(place) &&
                   std::ranges::none_of(mCoveredAreas, [&moved](const Rect& area) { return moved.intersects(area); });
        };
        // A name already moved out stays where it is while that still leaves it free, rather than jump with every
        // change of his words' height.
        if (shownY != y)
            places.insert(places.begin(), shownY);
        for (const double place : places) {
            const Rect moved = placeAt(place);
            if (outOfAreas(place) &&
                std::ranges::none_of(otherLabels, [&moved](const Rect& other) { return moved.intersects(other); }))
                return place;
        }
        // No place is free of both, so overlapping another name is accepted here, but not lying
        // under an area.
        for (const double place : places) {
            if (outOfAreas(place))
                return place;
        }
    }
    // Below it, or above it where the foot of the display leaves no room below, as beside a figure on it.
    return fits(below(first)) ? below(first) : above(first);
}

void StationScene::press(const FXPointer& pointer) {
    mLastPointer = {double(pointer.globalX), double(pointer.globalY)};
}

bool StationScene::drag(const FXPointer& pointer) {
    if (!pointer.mouseDown)
        return false;
    const Point position = {double(pointer.globalX), double(pointer.globalY)};
    const Point step = {double(toInt32(position.x - mLastPointer.x)), double(toInt32(position.y - mLastPointer.y))};
    // Adds up the way travelled, not the distance from the press: 15 to the right and 15 back make
    // 30, which is no longer a tap.
    mDragDistance = {mDragDistance.x + std::abs(step.x), mDragDistance.y + std::abs(step.y)};
    scrollBy(step);
    mLastPointer = position;
    return true;
}

bool StationScene::release() {
    // Taken and cleared in one step, so the next touch counts from zero. Totals of 12 and 16 make
    // exactly 20, which is a drag; 12 and 15 make about 19.2, a tap. Only a drag starts a glide.
    const Point distance = std::exchange(mDragDistance, {});
    const bool isTap = std::hypot(distance.x, distance.y) < MAX_TAP_DISTANCE;
    if (!isTap)
        mRestX = restingX(mBox->x());
    return isTap;
}

void StationScene::showGround(const std::string& backgroundFile, const std::string& tracksFile) {
    mBackground->setVisible(true);
    // Where the ground is opaque and fills the window, neither the map nor the window's clear need be drawn under it.
    if (const Ref<Graphics3DManager> host = Singleton<Graphics3DManager>::existing())
        host->addCover(mBackground);
    if (mTracks) {
        mTracks->setVisible(true);
        // The name is stored before the load starts, so a repeated call does not ask for the same
        // file again. The callback holds its own copy of the name, as the member may name another
        // file by then.
        if (tracksFile != mTracksFile) {
            mTracksFile = tracksFile;
            TextureCache::trimRows(tracksFile);
            mTracks->setPng(tracksFile, {this, [tracksFile] { TextureCache::keep(tracksFile); }});
        }
    }
    if (backgroundFile != mBackgroundFile) {
        mBackgroundFile = backgroundFile;
        mBackground->setPng(backgroundFile, {this, [backgroundFile] { TextureCache::keep(backgroundFile); }});
    }
}

// Buildings

Ref<FXImage> StationScene::building(int slot) const {
    return isSlot(slot) ? mBuildings[size_t(slot)] : nullptr;
}

Ref<FXElement> StationScene::label(int slot) const {
    if (!isSlot(slot) || !mLayout)
        return nullptr;
    Ref<FXElement>& tag = mLabels[size_t(slot)];
    // The remembered element is used only while it is valid and still inside the layout; otherwise
    // it is looked up again by name. A label that the layout lacks gives null, and callers that go
    // through all slots skip it.
    if (!tag || !tag->isValid() || !mLayout->isDescendant(tag))
        tag = mLayout->searchElementByName(StationPictures::labelName(slot));
    return tag;
}

double StationScene::labelCentre(int slot) const {
    const Ref<FXElement> tag = label(slot);
    // Uses the home x, so the answer does not depend on how far the scene is scrolled.
    return tag ? mLabelHomes[size_t(slot)] + tag->width() / 2 : 0;
}

void StationScene::placeBuilding(int slot, int level, const std::string& name) {
    const Ref<Image> image = mArt->getBuilding(slot);
    // May be called again while pictures arrive: nothing happens before the image is there or once
    // it is placed. The second test also matters for position, since the offset is added to the
    // marker's own x and y and would otherwise be added twice.
    if (!image || isPlaced(slot))
        return;
    const Ref<FXImage> picture = mLayout->require<FXImage>(StationPictures::markerName(slot));
    mBuildings[size_t(slot)] = picture;
    // The sequence loads the picture of the level that the source gives.
    const Point offset = mArt->getPositionOffset(slot);
    picture->setWidth(image->width());
    picture->setHeight(image->height());
    picture->setX(picture->x() + offset.x);
    picture->setY(picture->y() + offset.y);
    picture->setImage(image);
    picture->setVisible(true);

    const Ref<FXElement> tag = label(slot);
    tag->setVisible(true);
    tag->setClickable(false);
    tag->require("mLabel")->setText(Locale::number(level));
    tag->require("mTextName")->setText(name);
    keepLabelsWhole();
}

void StationScene::showLevel(int slot, int level, int fromLevel) {
    const Ref<FXImage> picture = building(slot);
    // A building not yet placed is left alone; `placeBuilding` is given its level when the picture
    // comes.
    if (!picture)
        return;
    mArt->updateBuildingPic(slot, picture, level, fromLevel);
    label(slot)->require("mLabel")->setText(Locale::number(level));
}

// Touches

void StationScene::findFocus(const FXPointer& pointer, bool onMarker) {
    // The lowest slot wins where pictures overlap, as the search ends at the first hit.
    for (int slot = 0; slot < StationPictures::NUM_SLOTS; ++slot) {
        const Ref<FXImage> picture = mBuildings[size_t(slot)];
        const Bitmap* pixels = mArt->getBitmapData(slot);
        if (!picture || !pixels)
            continue;
        const double width = picture->rawWidth();
        const double height = picture->rawHeight();
        // The bitmap has half the picture's raw size, hence the 2. A picture 400 wide drawn at 200
        // has bitmap pixels 2 * 200 / 400 = 1 display pixel wide, so a pointer 50 from its left
        // edge falls on column 50.
        const int px = toInt32((pointer.globalX - picture->getAbsoluteX()) / (2 * picture->getAbsoluteWidth() / width));
        const int py =
            toInt32((pointer.globalY - picture->getAbsoluteY()) / (2 * picture->getAbsoluteHeight() / height));
        const uint32_t argb = argbOf(pixels->pixel(px, py));
        if ((argb >> 24) > 0 && argb != OPAQUE_WHITE && px >= 0 && py >= 0 && px < width / 2 && py < height / 2 &&
            !onMarker) {
            mFocus = picture;
            picture->setColorOffset(FOCUS_HIGHLIGHT);
            return;
        }
        mFocus = nullptr;
        picture->setColorOffset(0);
    }
}

void StationScene::leave(FXElement& element) {
    for (int slot = 0; slot < StationPictures::NUM_SLOTS; ++slot) {
        const Ref<FXImage>& picture = mBuildings[size_t(slot)];
        if (!picture)
            continue;
        // The label lights its building as the picture does, so leaving it puts the light out too; otherwise a
        // building tapped by its label stays lit under the screen that the tap opens, and after it.
        const Ref<FXElement> tag = label(slot);
        // The pointer may leave a text inside the label rather than the label itself, so its
        // descendants count as well.
        if (picture.get() == &element ||
            (tag && (tag.get() == &element || tag->isDescendant(Ref<FXElement>(&element))))) {
            picture->setColorOffset(0);
            // The focus may already be on another building, which then keeps it.
            if (mFocus == picture)
                mFocus = nullptr;
        }
    }
}

int StationScene::focusedSlot() const {
    const auto found = std::ranges::find(mBuildings, mFocus);
    // The test of `mFocus` is needed: with no focus, the search for null would find the first slot
    // without a picture.
    return mFocus && found != mBuildings.end() ? int(found - mBuildings.begin()) : -1;
}

std::optional<Point> StationScene::pointOn(int slot) const {
    const Ref<FXImage> picture = building(slot);
    const Bitmap* pixels = picture ? mArt->getBitmapData(slot) : nullptr;
    if (!pixels)
        return std::nullopt;
    const double pixelWidth = 2 * picture->getAbsoluteWidth() / picture->rawWidth();
    const double pixelHeight = 2 * picture->getAbsoluteHeight() / picture->rawHeight();
    const int middleX = pixels->width() / 2;
    const int middleY = pixels->height() / 2;
    // From the middle outwards, so that the point lies well inside the building.
    for (int radius = 0; radius < std::max(middleX, middleY); ++radius) {
        // Tries only the column and the row through the middle. A picture that is solid nowhere on
        // that cross gives no point.
        for (const auto& [dx, dy] :
             {std::pair(0, radius), std::pair(0, -radius), std::pair(radius, 0), std::pair(-radius, 0)}) {
            const uint32_t argb = argbOf(pixels->pixel(middleX + dx, middleY + dy));
            // Stricter than `findFocus`, which takes any alpha above 0: the point must lie on a
            // fully opaque pixel. The 0.5 aims at the pixel's centre, so that turning the point
            // back into a pixel gives the same one.
            if ((argb >> 24) == 0xFF && argb != OPAQUE_WHITE)
                return Point{picture->getAbsoluteX() + (middleX + dx + 0.5) * pixelWidth,
                             picture->getAbsoluteY() + (middleY + dy + 0.5) * pixelHeight};
        }
    }
    return std::nullopt;
}

std::optional<Rect> StationScene::solidBounds(int slot) const {
    const Ref<FXImage> picture = building(slot);
    const Bitmap* pixels = picture ? mArt->getBitmapData(slot) : nullptr;
    if (!pixels)
        return std::nullopt;
    // Starts inside out, so the first solid pixel sets all four sides. If `right` is still -1
    // afterwards, there was none.
    int left = pixels->width(), top = pixels->height(), right = -1, bottom = -1;
    for (int y = 0; y < pixels->height(); ++y) {
        for (int x = 0; x < pixels->width(); ++x) {
            const uint32_t argb = argbOf(pixels->pixel(x, y));
            if ((argb >> 24) > 0 && argb != OPAQUE_WHITE) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        return std::nullopt;
    const double pixelWidth = 2 * picture->getAbsoluteWidth() / picture->rawWidth();
    const double pixelHeight = 2 * picture->getAbsoluteHeight() / picture->rawHeight();
    // Both ends are included, hence the 1: columns 10 to 19 are ten pixels wide.
    return Rect{picture->getAbsoluteX() + left * pixelWidth, picture->getAbsoluteY() + top * pixelHeight,
                (right - left + 1) * pixelWidth, (bottom - top + 1) * pixelHeight};
}

// Ground, tracks and art go through `kill`, while the other references are only let go. With
// `mLayout` null, `label` returns null from then on.
void StationScene::dispose() {
    mBackground = kill(mBackground);
    mTracks = kill(mTracks);
    mArt = kill(mArt);
    mBuildings = {};
    mLabels = {};
    mFocus = nullptr;
    mBox = nullptr;
    mLayout = nullptr;
    RootObject::dispose();
}
