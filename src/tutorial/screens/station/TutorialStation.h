#pragma once

#include "base/Geometry.h"
#include "tutorial/screens/TutorialScreen.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

class StationManager;
class StationScene;
class TutorialAccount;

/// The tutorial's station: the game's scene with the player's eleven buildings at the account's levels. The player
/// drags it about; a building under the finger lights up, and a tap on it goes to the HUD, which opens what the
/// lesson allows. It has no construction times, bonuses, visitors or sound; its one button, in portrait, leads back to
/// the map outside the station's lessons.
class TutorialStation final : public TutorialScreen {
public:
    TutorialStation();
    ~TutorialStation() override;

    /// The pictures of the station's ground in the lessons, under the game's address.
    static std::array<std::string, 2> groundFiles(const std::string& appURL);
    /// Has the buildings' pictures at the account's levels made now and left for the station's first opening, which
    /// would otherwise make their eleven textures as it opens.
    static void prepareBuildings(const std::string& appURL, TutorialAccount& account);

    /// The label under a building by its number in the layout ("mBuilding03" for 3); the arrow points at it.
    Ref<FXElement> getBuildingContainer(int layoutNumber) const;
    /// The box glides to this x.
    void setStationFocusOffset(double x) { mStationFocusXTarget = x; }
    /// The box glides to where the building's label stands whole in the middle of the display, or of what is left
    /// of it right of `clearFrom` (in the display's units), as far as the scene reaches.
    void focusOn(int buildingType, double clearFrom = 0);
    /// Upright, where the display shows a part of the station only, the box glides to the building. One at the foot
    /// of the display, where the conductor stands with his words on the left, turns to what they leave free on the
    /// right, so that he can say them beside it.
    void turnTo(int buildingType);
    /// Shows the building's next level at once; the account rises only with the lesson's reward.
    void increaseLevel(int buildingType);
    /// The drawn scene; null until the layout has loaded.
    const Ref<StationScene>& scene() const { return mScene; }
    /// The building that the lesson's words speak of, round its solid pixels, in stage pixels; none while they speak
    /// of none or its picture has not arrived. The conductor's words stand clear of it.
    std::optional<Rect> spokenBuilding() const;

    void onButtonClick(FXButton& button) override;
    void onDescendantMouseDown(FXElement& element, const FXPointer& pointer) override;
    void onDescendantMouseOver(FXElement& element, const FXPointer& pointer) override;
    void onDescendantMouseOut(FXElement& element, const Ref<FXElement>& newElement, const FXPointer& pointer) override;
    void onDescendantMouseUp(FXElement& element, const FXPointer& pointer) override;
    void update(double delta = 0) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void onResize() override;
    void placeBuildings();
    int levelOf(int buildingType) const;
    /// A building's level as the account holds it: 1 for one it has no record of.
    static int levelIn(const std::map<int, int>& buildings, int buildingType);
    bool inStationLesson() const;
    /// Upright, where the station shows only a part of itself, it turns once in a lesson to the building that the
    /// words speak of, beside the conductor.
    void turnToSpokenBuilding();
    static std::vector<Rect> conductorAreas();

    Weak<TutorialAccount> mAccount;
    Ref<StationManager> mStationManager;
    Ref<StationScene> mScene;
    /// The close button under its new name, in portrait; none in landscape.
    Ref<FXElement> mBackToMap;
    double mStationFocusXTarget = 0;
    /// The lesson for which the station last turned to the building that its words speak of.
    int mTurnedForStep = -1;
};
