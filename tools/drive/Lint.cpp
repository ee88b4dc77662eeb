#include "drive/Lint.h"

#include "base/Text.h"
#include "drive/ElementQuery.h"
#include "platform/text/Regex.h"
#include "region/objects/MapObject.h"
#include "region/trains/FXRegion.h"
#include "screens/overlay/SMSWidget.h"
#include "screens/station/Station.h"
#include "screens/station/StationManager.h"
#include "screens/station/StationScene.h"
#include "system/UI/fxUI/FXContainer.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXText.h"
#include "system/UI/fxUI/FXTextInput.h"
#include "system/UI/fxUI/FXUI.h"
#include "tutorial/TutorialCtrl.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/mapObjects/TutorialTrain.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/overlay/TutorialHint.h"
#include "tutorial/region/RegionTutorial.h"
#include "tutorial/region/TutorialMapIconLayer.h"
#include "tutorial/screens/station/TutorialStation.h"
#include "tutorial/steps/TutorialStep.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace drive {
namespace {

/// In design pixels.
constexpr double MIN_CONTROL_SIZE = 64;
/// Layout rounds to whole stage pixels.
constexpr double ROUNDING_SLACK = 1;
/// The share of the font size that a line leaves free above and below its letters.
constexpr double LINE_PADDING = 0.2;
/// A picture at least this opaque hides what lies under it; a dim lets it show through.
constexpr double OPAQUE = 0.99;
/// In design pixels: how far short of what it points at on the map the arrow's tip may end as it bobs down, and how
/// far into it, as onto a marker's face.
constexpr double MAP_ARROW_SHORT = 8;
constexpr double MAP_ARROW_INTO = 40;

bool isExempt(const FXElement& element, std::string_view rule) {
    return contains(element.textProperty("lint"), rule) || (element.parent() && isExempt(*element.parent(), rule));
}

bool liesInScrollWindow(const FXElement& element) {
    const Ref<FXElement> parent = element.parent();
    return parent && (parent->getClipRect() || liesInScrollWindow(*parent));
}

bool isBox(const FXElement& element) {
    const Ref<FXImage> image = Ref<FXElement>(const_cast<FXElement*>(&element)).as<FXImage>();
    return image && image->getTexture() && image->nssRect();
}

/// The card, panel, badge or button face that a text is written on: a stretched picture that holds it or that lies
/// under all of its box.
Ref<FXElement> boxOf(const FXText& text) {
    const Rect own = text.getAbsoluteBounds();
    if (const Ref<FXElement> parent = text.parent()) {
        Ref<FXElement> under;
        for (const Ref<FXElement>& sibling : parent->getChildren()) {
            if (sibling.get() == &text)
                break;
            if (sibling->visible() && isBox(*sibling) &&
                sibling->getAbsoluteBounds().inflated(ROUNDING_SLACK, ROUNDING_SLACK).contains(own))
                under = sibling;
        }
        if (under)
            return under;
    }
    for (Ref<FXElement> ancestor = text.parent(); ancestor; ancestor = ancestor->parent()) {
        if (isBox(*ancestor))
            return ancestor;
        // Beyond a scrolling window, words that pass the panel are scrolled away by the window, not cut by the panel.
        if (ancestor->getClipRect())
            return nullptr;
    }
    return nullptr;
}

bool isInstanceOf(const FXElement& element, std::string_view templateName) {
    for (Ref<FXElement> source = element.appliedTemplate(); source; source = source->appliedTemplate()) {
        if (source->hasName(templateName))
            return true;
    }
    return false;
}

/// A screen's or a dialog's title, or a row of a list: what a notice or a hint laid over it would hide.
bool isTitleOrRow(const FXElement& text) {
    return isInstanceOf(text, "tUITextTitle") || text.getParentListbox();
}

/// A notice that slides in, or a hint card, drawn over what lies under it.
bool isCover(const FXElement& element) {
    return element.hasName("mNotificationDefault") || isInstanceOf(element, "tUIHint");
}

/// A badge laid on a corner of a control: the sitter's closed mark, a count of news, or a price's discount or coupons.
bool isMarker(const FXElement& element) {
    return isInstanceOf(element, "tUIForbidden") || isInstanceOf(element, "tUIIndicator") ||
           isInstanceOf(element, "tUIPriceMark");
}

bool isShown(const FXElement& element) {
    return element.visible() && element.getAbsoluteVisibility() && element.getAbsoluteAlpha() > 0;
}

/// The tutorial's talking layer, while it shows; null outside the tutorial.
Ref<TutorialHint> shownHint() {
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    const Ref<GameOverlayTutorial> hud = tutorial ? tutorial->gameOverlay() : nullptr;
    const Ref<TutorialHint> hint = hud ? hud->tutorialHint() : nullptr;
    return hint && isShown(*hint) ? hint : nullptr;
}

/// The ground of the station's scene that is open, the tutorial's or the game's; null while none is.
Ref<FXElement> stationGround() {
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    const Ref<GameOverlayTutorial> hud = tutorial ? tutorial->gameOverlay() : nullptr;
    if (const Ref<TutorialStation> station = hud ? hud->tutorialStation() : nullptr)
        return station->scene() ? station->scene()->box() : nullptr;
    const Ref<Station> station = findShown("Station").as<Station>();
    return station && station->scene() ? station->scene()->box() : nullptr;
}

class Linter {
public:
    Linter() {
        if (!mHint)
            return;
        mStation = TutorialCore::existing()->gameOverlay()->tutorialStation();
        if (const Ref<RegionTutorial> map = TutorialCore::existing()->regionTutorial())
            mMapIcons = map->iconLayer();
        mConductor = mHint->searchElementByName("mBtTutorial");
        mAwaited = TutorialCore::existing()->gameOverlay()->arrowTargetElement();
        findSpoken();
        // The large bubble of a step that dims the screen is what the player reads then.
        for (const Ref<FXElement>& figure :
             {mHint->searchElementByName("mBtTutorial"), mHint->getElementByName("mGroupStandard.mBtTutorialBubble")}) {
            if (figure && isShown(*figure))
                mFigures.push_back(figure);
        }
        // It has the room, though, to leave free what the player reads or taps next: beside a side panel in
        // landscape, and upright over the foot of the screen, which the pages leave to him and his words.
        for (const char* group : {"mGroupFullscreenTablet", "mGroupFullscreen"}) {
            if (const Ref<FXElement> bubble = mHint->getElementByName(std::string(group) + ".mBtTutorialBubble");
                bubble && isShown(*bubble))
                mFigures.push_back(bubble);
        }
        // The arrow is drawn over everything, the hint's own words too.
        mArrowCover = TutorialCore::existing()->gameOverlay()->arrowCover();
        mSmallBubble = mHint->getElementByName("mGroupStandard.mBtTutorialBubble");
        // A notice that rests over the lesson's words hides them for as long as it stays.
        const Ref<SMSWidget> notice = TutorialCore::existing()->tutorialSMSWidget();
        if (const Ref<FXElement> toast =
                notice && notice->parent() ? notice->searchElementByName("mNotificationDefault") : nullptr;
            toast && isShown(*toast))
            mNotice = toast;
    }

    std::vector<std::string> run() {
        for (const Ref<FXElement>& element : shownElements()) {
            if (isControl(*element))
                checkControl(*element);
            else if (const Ref<FXText> text = element.as<FXText>())
                checkText(*text);
            else if (element.as<FXImage>() && element->getTexture())
                mPainted.push_back({element, visibleArea(*element), false});
            if (const Ref<FXListBox> list = element.as<FXListBox>())
                checkRowsOf(*list);
            if (isCover(*element))
                mCovers.push_back(element);
            if (isMarker(*element))
                mMarkers.push_back(element);
            if (mGround && isBox(*element) && mGround->isDescendant(element))
                mPlates.push_back(element);
        }
        checkCovered();
        checkMarked();
        checkArrow();
        checkArrowOverPlace();
        checkSpoken();
        checkSpokenBuilding();
        checkMapNames();
        checkPlates();
        return mFlaws;
    }

private:
    struct Painted {
        Ref<FXElement> element;
        Rect area;
        bool isText;
    };

    /// What of a place or train that the step's words speak of shows, on the stage.
    struct SpokenArea {
        std::string name;
        Rect area;
    };

    /// A place's name that the map writes beneath all of the interface.
    struct MapName {
        std::string text;
        Rect area;
        /// The step's words speak of the place.
        bool isSpoken;
    };

    /// What the step's words speak of on the map, and the names that the map writes under its places.
    void findSpoken() {
        const Ref<TutorialCtrl> machine = TutorialCore::existing()->tutorialCtrl();
        const Ref<TutorialStep> step = machine ? machine->currentStep() : nullptr;
        const std::string marker = step ? step->marker() : std::string();
        const std::string besideTrain = step ? step->markerPlace() : std::string();
        const Ref<RegionTutorial> map = TutorialCore::existing()->regionTutorial();
        if (!map || map->isDisposed() || !map->isComplete() || !map->visible())
            return;
        mMapView = map->getFX();
        const double scale = map->scaleX();
        // A place's picture with its name, or the running train.
        const auto spokenArea = [&](const Ref<MapObject>& object) -> std::optional<SpokenArea> {
            const std::optional<Rect> area = map->spokenArea(*object);
            if (!area)
                return std::nullopt;
            return SpokenArea{
                object.as<TutorialTrain>() ? object->getID() : object->getShortName(),
                {map->x() + area->x * scale, map->y() + area->y * scale, area->width * scale, area->height * scale}};
        };
        if (const Ref<MapObject> object = marker.empty() ? nullptr : map->spokenObject(marker)) {
            if (std::optional<SpokenArea> area = spokenArea(object))
                mSpokenAreas.push_back(std::move(*area));
        } else if (!marker.empty() && mMapIcons) {
            mSpoken = mMapIcons->searchElementByName(marker);
        }
        // The place that the words name beside the train.
        if (const Ref<MapObject> object = besideTrain.empty() ? nullptr : map->tutorialObject(besideTrain))
            if (std::optional<SpokenArea> area = spokenArea(object))
                mSpokenAreas.push_back(std::move(*area));
        for (const auto& [id, place] : map->tutorialObjects()) {
            if (const std::optional<Rect> name = map->nameOnStage(*place))
                mMapNames.push_back({place->getShortName(), *name, id == marker || id == besideTrain});
        }
    }

    /// Whether a part of the stage shows the map there, rather than the interface over it, the conductor's layer
    /// aside.
    bool showsMap(const Rect& area) const {
        const Ref<FXElement> hit = mRoot->searchClickElement(*mRoot, area.center().x, area.center().y, mHint.get());
        return !hit || hit == mRoot || (mMapView && (hit == mMapView || mMapView->isDescendant(hit)));
    }

    /// The marker, place or train that the step's words speak of stands whole in view, clear of the conductor and his
    /// words.
    void checkSpoken() {
        // A train and the place that the words name beside it show together where the free part of the map holds
        // both; where it does not, the place stands whole and the train runs on out of view.
        const bool bothFit = mSpokenAreas.size() < 2 || TutorialCore::existing()->gameOverlay()->fitTogether(
                                                            mSpokenAreas[0].area, mSpokenAreas[1].area);
        for (std::size_t index = 0; index < mSpokenAreas.size(); ++index) {
            const SpokenArea& spoken = mSpokenAreas[index];
            const Rect& area = spoken.area;
            const Rect stage = {0, 0, mRoot->getAbsoluteWidth(), mRoot->getAbsoluteHeight()};
            const std::string what = "the map's \"" + spoken.name + "\"";
            const bool mayLeave = !bothFit && index == 0;
            if (!mayLeave && (!stage.inflated(ROUNDING_SLACK, ROUNDING_SLACK).contains(area) || !showsMap(area)))
                mFlaws.push_back(what + ": is out of view, though the tutorial's words speak of it");
            for (const Ref<FXElement>& figure : mFigures) {
                if (!visibleArea(*figure).intersection(area).inflated(-ROUNDING_SLACK, -ROUNDING_SLACK).isEmpty()) {
                    mFlaws.push_back(what + ": lies under the tutorial's " + describe(*figure) +
                                     ", though the tutorial's words speak of it");
                    break;
                }
            }
        }
        if (!mSpoken || !isShown(*mSpoken))
            return;
        const Rect bounds = mSpoken->getAbsoluteBounds();
        const Rect stage = {0, 0, mRoot->getAbsoluteWidth(), mRoot->getAbsoluteHeight()};
        if (!stage.inflated(ROUNDING_SLACK, ROUNDING_SLACK).contains(bounds) || isCovered(*mSpoken, mHint.get()))
            report(*mSpoken, "conductor", "is out of view, though the tutorial's words speak of it");
    }

    /// The station's building that the step's words speak of shows whole and clear of the conductor and his words,
    /// as drawn: round its solid pixels.
    void checkSpokenBuilding() {
        const Ref<TutorialCtrl> machine = TutorialCore::existing() ? TutorialCore::existing()->tutorialCtrl() : nullptr;
        const int type = machine && machine->currentStep() ? machine->currentStep()->markerBuilding() : -1;
        const Ref<TutorialStation> station = mStation.as<TutorialStation>();
        if (type < 0 || !station || !station->scene())
            return;
        const Ref<FXImage> building = station->scene()->building(StationManager::getResIDbyBEID(type));
        const std::optional<Rect> solid = station->spokenBuilding();
        if (!building || !isShown(*building) || !solid)
            return;
        const Rect stage = {0, 0, mRoot->getAbsoluteWidth(), mRoot->getAbsoluteHeight()};
        if (!stage.inflated(ROUNDING_SLACK, ROUNDING_SLACK).contains(*solid)) {
            report(*building, "conductor", "is out of view, though the tutorial's words speak of it");
            return;
        }
        for (const Ref<FXElement>& figure : mFigures) {
            if (!drawnAfter(*building, *figure) &&
                !visibleArea(*figure).intersection(*solid).inflated(-ROUNDING_SLACK, -ROUNDING_SLACK).isEmpty()) {
                report(*building, "conductor",
                       "lies under the tutorial's " + describe(*figure) + ", though his words speak of it");
                return;
            }
        }
    }

    /// The map's names are words too: his small or large bubble, the arrow and the interface's words leave them
    /// readable; he may stand over a name as over a marker, but for the place that his words speak of.
    void checkMapNames() {
        if (mMapNames.empty())
            return;
        const Ref<FXElement> arrow = TutorialCore::existing()->gameOverlay()->highlightArrow();
        for (const MapName& name : mMapNames) {
            if (!showsMap(name.area))
                continue;
            const std::string what = "the map's name \"" + name.text + "\"";
            if (name.isSpoken && !Rect{0, 0, mRoot->getAbsoluteWidth(), mRoot->getAbsoluteHeight()}
                                      .inflated(ROUNDING_SLACK, ROUNDING_SLACK)
                                      .contains(name.area))
                mFlaws.push_back(what + ": is out of view, though the tutorial's words speak of it");
            for (const Ref<FXElement>& figure : mFigures) {
                if (figure == mConductor && !name.isSpoken)
                    continue;
                if (!visibleArea(*figure)
                         .intersection(name.area)
                         .inflated(-ROUNDING_SLACK, -ROUNDING_SLACK)
                         .isEmpty()) {
                    mFlaws.push_back(what + ": lies under the tutorial's " + describe(*figure));
                    break;
                }
            }
            // All of the interface is drawn over the map: where an opaque picture lies over the name, the arrow does
            // not hide it; where no picture lies between the name and words, they are written over it.
            for (const Rect& part : mArrowCover) {
                const Rect shared = part.intersection(name.area).inflated(-ROUNDING_SLACK, -ROUNDING_SLACK);
                const auto hides = [&](const Painted& over) {
                    return !over.isText && over.element != arrow && over.element->getAbsoluteAlpha() >= OPAQUE &&
                           over.area.contains(shared);
                };
                if (!shared.isEmpty() && std::none_of(mPainted.begin(), mPainted.end(), hides)) {
                    mFlaws.push_back(what + ": lies under the tutorial's arrow");
                    break;
                }
            }
            for (auto upper = mPainted.begin(); upper != mPainted.end(); ++upper) {
                const Rect shared = upper->area.intersection(name.area).inflated(-ROUNDING_SLACK, -ROUNDING_SLACK);
                if (!upper->isText || shared.isEmpty() || isExempt(*upper->element, "overlap"))
                    continue;
                const auto separates = [&](const Painted& between) {
                    return !between.isText && between.area.contains(shared);
                };
                if (std::none_of(mPainted.begin(), upper, separates))
                    report(*upper->element, "overlap", "overlaps " + what);
            }
        }
    }

    void report(const FXElement& element, std::string_view rule, const std::string& flaw) {
        if (!isExempt(element, rule))
            mFlaws.push_back(describe(element) + ": " + flaw);
    }

    void checkOnScreen(const FXElement& element, const Rect& area) {
        const Rect stage = {0, 0, mRoot->getAbsoluteWidth(), mRoot->getAbsoluteHeight()};
        if (!stage.inflated(ROUNDING_SLACK, ROUNDING_SLACK).contains(area) && !liesInScrollWindow(element))
            report(element, "offscreen", "is off screen");
    }

    void checkControl(const FXElement& control) {
        const Rect bounds = control.getAbsoluteBounds();
        const double scale = mRoot->scaleX();
        if (control.getAbsoluteClickable() &&
            std::min(bounds.width, bounds.height) + ROUNDING_SLACK < MIN_CONTROL_SIZE * scale)
            report(control, "small",
                   fmt::format("is only {:.0f} x {:.0f}", bounds.width / scale, bounds.height / scale));
        checkOnScreen(control, bounds);
        checkCutByWindow(control, bounds);
        checkConductor(control, visibleArea(control), true);
        checkArrowOnControl(control);
    }

    /// The arrow that shows the next tap lies on no other control that takes a tap there, nor on the conductor's
    /// small bubble: a stranger would tap what it lies on, or not find his words. Its own target, what holds it and
    /// what it holds may lie under it.
    void checkArrowOnControl(const FXElement& control) {
        const Ref<FXElement> self(const_cast<FXElement*>(&control));
        if (mArrowCover.empty() || !control.getAbsoluteEnabled() || !control.getAbsoluteClickable() ||
            (mAwaited && (mAwaited->isDescendant(self) || self->isDescendant(mAwaited))))
            return;
        const bool isBubble = self == mSmallBubble;
        if (mHint->isDescendant(self) && !isBubble)
            return;
        const Rect area = visibleArea(control);
        // A ground to tap on, such as the layer that goes on, is no control beside the target.
        if (area.width * area.height >= mRoot->getAbsoluteWidth() * mRoot->getAbsoluteHeight() / 2)
            return;
        for (const Rect& part : mArrowCover) {
            const Rect shared = part.intersection(area).inflated(-ROUNDING_SLACK, -ROUNDING_SLACK);
            if (shared.isEmpty())
                continue;
            const Ref<FXElement> hit = mRoot->searchClickElement(*mRoot, shared.center().x, shared.center().y);
            if (isBubble || (hit && self->isDescendant(hit))) {
                report(control, "arrow", "lies under the tutorial's arrow");
                return;
            }
        }
    }

    /// What the tutorial's conductor or his small or large bubble stands over at rest, the player can neither read nor
    /// tap, and he reads or taps it once he has read the words.
    void checkConductor(const FXElement& element, const Rect& area, bool isControl) {
        const Ref<FXElement> self(const_cast<FXElement*>(&element));
        if (mFigures.empty() || mHint->isDescendant(self))
            return;
        // The station is a scene that the player drags, as the map is: he stands over its pictures as over the map,
        // but not over its words, unless a dialog dims them. Nor does his large bubble there, as the scene stays lit.
        const bool onScene = mStation && mStation->isDescendant(self);
        if (onScene && (isControl || dimmedOverScene(area)))
            return;
        // So is the map: its markers go with it from under his feet, but for the one that the step waits for and the
        // one that his words speak of.
        const auto holds = [&](const Ref<FXElement>& marker) {
            return marker && (marker == self || marker->isDescendant(self) || self->isDescendant(marker));
        };
        const bool onMap = mMapIcons && mMapIcons->isDescendant(self) && !holds(mAwaited) && !holds(mSpoken);
        for (const Ref<FXElement>& figure : mFigures) {
            if ((onMap && figure == mConductor) || drawnAfter(element, *figure)) // a popup stands in front
                continue;
            const Rect shared = visibleArea(*figure).intersection(area).inflated(-ROUNDING_SLACK, -ROUNDING_SLACK);
            if (!shared.isEmpty() && !isCovered(element, mHint.get())) {
                report(element, "conductor", "lies under the tutorial's " + describe(*figure));
                return;
            }
        }
    }

    /// Whether something other than the station scene takes a tap on the middle of that area, such as a dialog's dim.
    bool dimmedOverScene(const Rect& area) const {
        const Ref<FXElement> hit = mRoot->searchClickElement(*mRoot, area.center().x, area.center().y, mHint.get());
        return hit && !mStation->isDescendant(hit);
    }

    void checkText(FXText& text) {
        const std::string shown = text.displayText();
        if (trim(shown).empty())
            return;
        if (!text.isTextLiteral() && mTextId.occursIn(shown))
            mFlaws.push_back(fmt::format("{}: shows the text id in \"{}\"", describe(text), shown));
        if (text.isChildOf<FXTextInput>()) // what is typed scrolls
            return;
        // What a player or the server wrote may be shortened where it says so; the game's own words must fit.
        if (text.isCutOff() && !(text.isTextLiteral() && text.isShortened()))
            report(text, "cutoff", fmt::format("\"{}\" is cut off", shown));

        Rect letters = text.getTextBounds().inflated(0, -LINE_PADDING * text.textSize() * text.getAbsoluteScaleY());
        letters.x += text.getAbsoluteX();
        letters.y += text.getAbsoluteY();
        checkOnScreen(text, letters);
        checkBox(text, letters);
        checkOverlap(text, clipped(text, letters));
        checkConductor(text, clipped(text, letters), false);
        checkCutByWindow(text, letters);
        checkHeadingAtFoot(text, letters);
        checkNotice(text, clipped(text, letters));
        if (mGround && mGround->isDescendant(Ref<FXElement>(&text)))
            mPlated.push_back({&text, clipped(text, letters), true});
        if (!mArrowCover.empty())
            mUnderArrow.push_back({&text, clipped(text, letters), true});
    }

    /// On a tutorial's page, which the lessons scroll for the player and which he reads at rest, each line and each row
    /// of a list shows whole or not at all: none lies half under a tab bar at the window's top or cut at its foot.
    void checkCutByWindow(const FXElement& element, const Rect& area) {
        if (!onTutorialPage(element) || area.height <= 0)
            return;
        // Where the player scrolled it himself, it rests where he left it.
        for (Ref<FXElement> window = element.parent(); window; window = window->parent()) {
            if ((window.as<FXContainer>() || window.as<FXListBox>()) && TutorialHint::scrolledByPlayer(*window))
                return;
        }
        const Rect seen = clipped(element, area);
        if (!seen.isEmpty() && seen.height + ROUNDING_SLACK < area.height)
            report(element, "window",
                   fmt::format("is cut by the edge of its window, {:.0f} of {:.0f} shown", seen.height, area.height));
    }

    /// A section's heading on a tutorial's page does not stand at the foot of its window without the first row it
    /// heads, as "Hauls these goods" above the conductor with the goods cut away below it.
    void checkHeadingAtFoot(const FXText& heading, const Rect& letters) {
        if (!isInstanceOf(heading, "tUISectionHead") || !onTutorialPage(heading))
            return;
        const Rect seen = clipped(heading, letters);
        if (seen.isEmpty() || seen.height + ROUNDING_SLACK < letters.height)
            return;
        for (Ref<FXElement> window = heading.parent(); window; window = window->parent()) {
            if ((window.as<FXContainer>() || window.as<FXListBox>()) && TutorialHint::scrolledByPlayer(*window))
                return;
        }
        const Ref<FXElement> parent = heading.parent();
        if (!parent)
            return;
        // The first row it heads: the highest of the parts beside it that begin below it.
        const double foot = heading.getAbsoluteBounds().bottom();
        Ref<FXElement> first;
        for (const Ref<FXElement>& part : parent->getChildren()) {
            if (part.get() == &heading || !isShown(*part) || part->getAbsoluteY() < foot - ROUNDING_SLACK)
                continue;
            if (!first || part->getAbsoluteY() < first->getAbsoluteY())
                first = part;
        }
        if (!first)
            return;
        const Rect row = first->getAbsoluteBounds();
        if (clipped(*first, row).height + ROUNDING_SLACK < row.height)
            report(heading, "window", "stands at the foot of its window without the first row it heads");
    }

    void checkRowsOf(const FXListBox& list) {
        if (list.direction() == "horizontal")
            return;
        for (const Ref<FXElement>& row : list.getRows()) {
            if (isShown(*row))
                checkCutByWindow(*row, row->getAbsoluteBounds());
        }
    }

    /// A page of the tutorial's screens, not the conductor's layer over them nor the station's scene.
    bool onTutorialPage(const FXElement& element) const {
        const Ref<FXElement> self(const_cast<FXElement*>(&element));
        return mHint && !mHint->isDescendant(self) && !(mStation && mStation->isDescendant(self)) &&
               !(mMapIcons && mMapIcons->isDescendant(self)) && liesInScrollWindow(element);
    }

    /// Words that run over the edge of the card or badge they are written on look cut by it.
    void checkBox(const FXText& text, const Rect& letters) {
        const Ref<FXElement> box = boxOf(text);
        if (box && !box->getAbsoluteBounds().inflated(ROUNDING_SLACK, ROUNDING_SLACK).contains(letters))
            report(text, "cutoff", fmt::format("\"{}\" runs past {}", text.displayText(), describe(*box)));
    }

    /// Wherever it bobs to, the arrow that shows the next tap leaves the words beside it readable, those that show
    /// through a dim among them; only words that an opaque picture drawn over them hides are not read then.
    void checkArrow() {
        if (mUnderArrow.empty())
            return;
        const Ref<FXElement> arrow = TutorialCore::existing()->gameOverlay()->highlightArrow();
        for (const Painted& text : mUnderArrow) {
            for (const Rect& part : mArrowCover) {
                const Rect shared = part.intersection(text.area).inflated(-ROUNDING_SLACK, -ROUNDING_SLACK);
                const auto hides = [&](const Painted& over) {
                    return !over.isText && over.element != arrow && over.element->getAbsoluteAlpha() >= OPAQUE &&
                           drawnAfter(*over.element, *text.element) && over.area.contains(shared);
                };
                if (!shared.isEmpty() && std::none_of(mPainted.begin(), mPainted.end(), hides)) {
                    report(*text.element, "arrow", "lies under the tutorial's arrow");
                    break;
                }
            }
        }
    }

    /// Over a place on the map, the arrow's tip comes down onto the marker that stands there, or else onto the top of
    /// the place's picture, rather than end short of it over the ground, where it points at nothing.
    void checkArrowOverPlace() {
        if (!mHint)
            return;
        const std::optional<GameOverlayTutorial::ArrowOverPlace> over =
            TutorialCore::existing()->gameOverlay()->arrowOverPlace();
        if (!over)
            return;
        const double gap = over->aim - over->tip.y;
        if (gap > MAP_ARROW_SHORT * mRoot->scaleY() || -gap > MAP_ARROW_INTO * mRoot->scaleY())
            mFlaws.push_back(fmt::format("the tutorial's arrow over the map ends {:.0f} px {} what it points at",
                                         std::abs(gap), gap > 0 ? "above" : "into"));
    }

    void checkNotice(const FXElement& text, const Rect& letters) {
        if (!mNotice || !mHint->isDescendant(Ref<FXElement>(const_cast<FXElement*>(&text))) ||
            !drawnAfter(*mNotice, text))
            return;
        if (!visibleArea(*mNotice).intersection(letters).inflated(-ROUNDING_SLACK, -ROUNDING_SLACK).isEmpty())
            report(text, "notice", "lies under the tutorial's notice");
    }

    /// A notice or hint may lie over the map or the status bar, but never over a title or a list's row, which the
    /// player reads or taps just then.
    void checkCovered() {
        for (const Ref<FXElement>& cover : mCovers) {
            const Rect area = visibleArea(*cover);
            for (auto painted = mPainted.begin(); painted != mPainted.end(); ++painted) {
                if (!painted->isText || cover->isDescendant(painted->element) ||
                    !drawnAfter(*cover, *painted->element) || !isTitleOrRow(*painted->element) ||
                    (painted->element->getParentListbox() &&
                     painted->element->getParentListbox() == cover->getParentListbox()))
                    continue;
                const Rect shared = area.intersection(painted->area).inflated(-ROUNDING_SLACK, -ROUNDING_SLACK);
                // A dialog's panel between them hides the row already, as it hides all behind the dialog.
                const auto hides = [&](const Painted& between) {
                    return !between.isText && !cover->isDescendant(between.element) &&
                           drawnAfter(*cover, *between.element) && between.area.contains(shared);
                };
                if (!shared.isEmpty() && std::none_of(painted, mPainted.end(), hides))
                    report(*painted->element, "notice", "lies under " + describe(*cover));
            }
        }
    }

    /// A badge on a control's corner sits beside its words, never on a letter of them or of the figure beside it.
    void checkMarked() {
        for (const Ref<FXElement>& marker : mMarkers) {
            const Rect area = visibleArea(*marker);
            for (auto painted = mPainted.begin(); painted != mPainted.end(); ++painted) {
                if (!painted->isText || marker->isDescendant(painted->element) ||
                    !drawnAfter(*marker, *painted->element))
                    continue;
                const Rect shared = area.intersection(painted->area).inflated(-ROUNDING_SLACK, -ROUNDING_SLACK);
                // The page that the control lies on hides the words of a page below, and a dialog's panel hides
                // the words and the badge alike.
                const auto hides = [&](const Painted& between) {
                    return !between.isText && between.element != marker && !marker->isDescendant(between.element) &&
                           drawnAfter(*between.element, *painted->element) && between.area.contains(shared);
                };
                if (!shared.isEmpty() && std::none_of(mPainted.begin(), mPainted.end(), hides))
                    report(*painted->element, "marker", "lies under " + describe(*marker));
            }
        }
    }

    /// The name plates of the station's buildings stand side by side: none lies on the words of another.
    void checkPlates() {
        for (const Painted& text : mPlated) {
            const Ref<FXElement> box = boxOf(*text.element.as<FXText>());
            const Ref<FXElement> plate = box ? box->parent() : nullptr;
            if (!plate)
                continue;
            for (const Ref<FXElement>& other : mPlates) {
                const Ref<FXElement> over = other->parent();
                if (!over || over == plate || over->parent() != plate->parent() || !drawnAfter(*over, *plate))
                    continue;
                if (!visibleArea(*other).intersection(text.area).inflated(-ROUNDING_SLACK, -ROUNDING_SLACK).isEmpty()) {
                    report(*text.element, "overlap", "lies under " + describe(*over));
                    break;
                }
            }
        }
    }

    /// A picture drawn between two texts, such as the panel of a popup, keeps them apart.
    void checkOverlap(FXText& text, const Rect& letters) {
        for (auto lower = mPainted.begin(); lower != mPainted.end(); ++lower) {
            const Rect shared = lower->area.intersection(letters).inflated(-ROUNDING_SLACK, -ROUNDING_SLACK);
            if (!lower->isText || shared.isEmpty() || isExempt(*lower->element, "overlap"))
                continue;
            const auto separates = [&](const Painted& between) {
                return !between.isText && between.area.contains(shared);
            };
            if (std::none_of(lower, mPainted.end(), separates))
                report(text, "overlap", "overlaps " + describe(*lower->element));
        }
        mPainted.push_back({&text, letters, true});
    }

    const Ref<FXUI> mRoot = FXUI::existing();
    const Ref<TutorialHint> mHint = shownHint();
    std::vector<Ref<FXElement>> mFigures;
    Ref<FXElement> mNotice;
    std::vector<Rect> mArrowCover;
    Ref<FXElement> mSmallBubble;
    /// The words that the arrow may lie on, judged once all that is drawn over them is known.
    std::vector<Painted> mUnderArrow;
    Ref<FXElement> mStation;
    Ref<FXElement> mMapIcons;
    Ref<FXElement> mConductor;
    Ref<FXElement> mAwaited;
    Ref<FXElement> mSpoken;
    std::vector<SpokenArea> mSpokenAreas;
    Ref<FXElement> mMapView;
    std::vector<MapName> mMapNames;
    /// The station's scene, its name plates and the words on them.
    const Ref<FXElement> mGround = stationGround();
    std::vector<Ref<FXElement>> mPlates;
    std::vector<Painted> mPlated;
    const Regex mTextId{R"(\b(IDS|FRMT)_\w)"};
    std::vector<Painted> mPainted;
    std::vector<Ref<FXElement>> mCovers;
    std::vector<Ref<FXElement>> mMarkers;
    std::vector<std::string> mFlaws;
};

} // namespace

std::vector<std::string> lintInterface() {
    return Linter().run();
}

} // namespace drive
