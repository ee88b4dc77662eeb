#pragma once

#include "manager/station/IStation.h"
#include "screens/base/Screen.h"

#include <array>
#include <map>
#include <optional>

class AbstractBuildingUpgradeScreen;
class AbstractCore;
class BuildingData;
class CountDown;
class FXImage;
class FXProgressBar;
class SoundChannel;
class StationManager;
class StationScene;
class StationViewerControl;
class TimerObject;

/// The drawn station: a scene to scroll in which a player's eleven buildings stand as pictures that grow with their
/// levels. On the player's own station a touched building opens its upgrade screen, and upgrades show their progress.
/// Mall, hotel and restaurant show markers that collect their bonuses; on another player's station, that is for
/// members of the same association.
///
/// It reads the managers of the registry that it is given, and makes its own `StationManager` for the pictures.
class Station final : public Screen, public IStation {
public:
    static constexpr int NO_BUILDING = -1;

    /// `openScreen` is the type of a building whose upgrade screen opens once the scene is set.
    Station(AbstractCore& registry, std::string userID, int userStatus = 0, int openScreen = NO_BUILDING);
    ~Station() override;

    /// The ground and the tracks of the player's own station now.
    static std::array<std::string, 2> groundFiles(AbstractCore& registry);
    /// Loads the pictures of the player's own buildings for the next opening of the station.
    static void prepareBuildings(AbstractCore& registry);

    void updateStation() override;
    void updateTicket() override;
    void switchUser(const std::string& userID, int userStatus) override;

    void onButtonClick(FXButton& button) override;
    void onDescendantMouseDown(FXElement& element, const FXPointer& pointer) override;
    void onDescendantMouseOver(FXElement& element, const FXPointer& pointer) override;
    void onDescendantMouseOut(FXElement& element, const Ref<FXElement>& newElement, const FXPointer& pointer) override;
    void onDescendantMouseUp(FXElement& element, const FXPointer& pointer) override;
    void update(double delta = 0) override;
    void dispose() override;

    /// The building that a release would open, by its art slot; -1 for none.
    int focusedSlot() const;
    /// The drawn scene; null until the layout has loaded.
    const Ref<StationScene>& scene() const { return mScene; }

private:
    struct Construction {
        Ref<CountDown> countDown;
        Ref<FXElement> bar;
    };
    struct Collect {
        Ref<CountDown> countDown;
        Ref<FXProgressBar> bar;
        int duration = 0;
    };

    void onLoadComplete() override;
    void onResize() override;
    void showViewerBar();
    void readWatchedStation(const std::string& userID, bool thenSetScene);
    void setScene();
    void choosePictures();
    void setUpBuildings();
    void setUpBuilding(int slot);

    bool isOwn() const;
    bool mayCollect() const;
    bool hasRoomForMoney(int buildingType) const;
    Ref<BuildingData> shownBuilding(int buildingType) const;
    int shownLevel(int buildingType) const;
    void showMarkers();
    void hideMarkers();
    void refreshMoneyMarker(int buildingType);
    void refreshPrestigeMarker();
    void startCollectCountDown(const Ref<FXElement>& marker, int remaining, int duration);
    void setLook(const Ref<FXElement>& marker, std::string_view look, bool clickable);
    void collectMoney(int buildingType, const Ref<FXElement>& marker);
    void collectPrestige(const Ref<FXElement>& marker);

    void addConstruction(int slot, double progress, int remaining);
    void removeConstruction(int slot);
    void onCountDownEnded();
    void onTick();

    void findFocus(const FXPointer& pointer, const FXElement& pointed);
    void openUpgradeScreen(int slot);
    void restoreHud();
    void keepLabelsClearOfTheQuestBubble();

    Weak<AbstractCore> mRegistry;
    std::string mUserID;
    int mUserStatus;
    int mOpenScreen;
    std::optional<std::string> mPreviousUserID;
    bool mIsLimitReached = false;

    Ref<StationManager> mArt;
    Ref<StationScene> mScene;
    std::array<Construction, 11> mConstructions;
    std::map<std::string, Collect, std::less<>> mCollects;

    Ref<AbstractBuildingUpgradeScreen> mUpgradeScreen;
    Ref<StationViewerControl> mViewerBar;
    Ref<SoundChannel> mAmbient;
    Ref<TimerObject> mTick;
    Ref<FXElement> mTicketButton;
    Ref<FXElement> mTicketSkin;
    Weak<FXElement> mQuestBubble;
    double mPulseStep = -1;
};
