/*
 * Reads one row of the tutorial's table into a step: its texts, its marker, the control that
 * resolves it and the step that follows. The constructor translates the row's short words into the
 * constants of TutorialProperties and splits its compound entries at their colons. Afterwards only
 * updateText changes the text, and dispose empties the step.
 */
#include "tutorial/steps/TutorialStep.h"

#include "base/Text.h"
#include "system/lang/Locale.h"
#include "tutorial/TutorialProperties.h"

#include <array>
#include <charconv>
#include <utility>

namespace {

using namespace TutorialProperties;

constexpr std::array<std::pair<std::string_view, const char*>, 5> KINDS{{
    {"Button", BUTTON_TYPE},
    {"RadioButton", RADIONBUTTON_TYPE},
    {"MapObject", MAPOBJECT_TYPE},
    {"StationBuilding", STATION_OBJECT_TYPE},
    {"Challenge", CHALLENGE_TYPE},
}};

constexpr std::array<std::pair<std::string_view, const char*>, 5> CENTRES{{
    {"CITY", MAPOBJECT_CITY},
    {"WOOD", MAPOBJECT_WOOD},
    {"COAL", MAPOBJECT_COAL},
    {"GRAIN", MAPOBJECT_GRAIN},
    {"BOARDS", MAPOBJECT_PLANKS},
}};

// An unknown or empty key gives an empty string, which the constructor takes as no match.
template <std::size_t N>
std::string lookUp(const std::array<std::pair<std::string_view, const char*>, N>& table, std::string_view key) {
    for (const auto& [name, value] : table)
        if (name == key)
            return value;
    return {};
}

std::optional<int> parseNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number: "12" passes, while "12a", an empty text or a value too
    // large for int gives none.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

} // namespace

// The bubble text is made from mTextId, so mTextId must be declared before mBubbleText in the
// class. A reward that is not a record is replaced by an empty value.
TutorialStep::TutorialStep(std::string id, const Value& row)
    : mId(std::move(id)), mScreenId(row["screenId"].toString()), mHighlightButton(row["highlightButton"].toBool()),
      mTextId(row["bubbleText"].toString()), mBubbleText(mTextId.empty() ? "" : Locale::translate(mTextId)),
      mFullscreenHint(row["fullscreenHint"].toBool()), mReward(row["reward"].isRecord() ? row["reward"] : Value()),
      mRevealButton(row["revealButton"].toString()), mHighlightOther(row["highlightOther"].toString()),
      mSpotlight(row["spotlight"].toString()), mCenterObject(lookUp(CENTRES, row["centerMapObject"].toString())),
      mScheduleStop(lookUp(CENTRES, row["stop"].toString())), mMarker(row["marker"].toString()),
      mMarkerPlace(lookUp(CENTRES, row["markerPlace"].toString())) {
    // A marker that names a place becomes that place's constant; any other text stays as written.
    if (std::string place = lookUp(CENTRES, mMarker); !place.empty())
        mMarker = std::move(place);
    // "StationBuilding:4" sets the building to 4 and clears the marker, so a step marks either a
    // building or a named thing. A number that can't be read gives -1.
    if (constexpr std::string_view BUILDING = "StationBuilding:"; mMarker.starts_with(BUILDING)) {
        mMarkerBuilding = parseNumber(std::string_view(mMarker).substr(BUILDING.size())).value_or(-1);
        mMarker.clear();
    }
    const std::string button = row["button"].toString();
    const std::size_t colon = button.find(':');
    // Without a colon the whole entry is the kind, since substr then runs to the end, and the name
    // stays empty.
    mResolveType = lookUp(KINDS, std::string_view(button).substr(0, colon));
    if (colon != std::string::npos) {
        const std::size_t end = button.find(':', colon + 1);
        // "Button:mBtOK:x" gives the name mBtOK; what follows the second colon is not used here.
        mResolveName = button.substr(colon + 1, end == std::string::npos ? std::string::npos : end - colon - 1);
    }
    mNextStep = row["nextStep"].toString();
    // A row that names no successor leads to the next number, so step 12 goes on to 13.
    if (mNextStep.empty())
        mNextStep = std::to_string(number() + 1);
}

int TutorialStep::number() const {
    // An id that is not a plain number counts as -1, as does the emptied id after dispose.
    return parseNumber(mId).value_or(-1);
}

int TutorialStep::getReward(std::string_view key) const {
    return mReward[std::string(key)].toInt();
}

void TutorialStep::updateText(const std::string& textId, const ValueList& parameters) {
    // A new id is kept, so a later call with an empty id translates that text again with its own
    // parameters.
    if (!textId.empty())
        mTextId = textId;
    mBubbleText = Locale::translate(mTextId, parameters);
}

void TutorialStep::dispose() {
    mId.clear();
    mTextId.clear();
    mBubbleText.clear();
    mScreenId.clear();
    mResolveType.clear();
    mResolveName.clear();
    mScheduleStop.clear();
    mMarker.clear();
    mMarkerPlace.clear();
    Object::dispose();
}
