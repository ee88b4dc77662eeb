#pragma once

#include "screens/base/Screen.h"

class MuseumMove;
class Train;

/// The menu of what can be done with one of the player's trains. Open it as a sub-screen of the active screen.
class TrainContextMenu final : public Screen {
public:
    explicit TrainContextMenu(std::string trainID);
    ~TrainContextMenu() override;

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    struct Item;

    void onLoadComplete() override;
    Ref<Train> train() const;
    void build();
    std::vector<Item> items() const;
    void insertItem(const Item& item, int index);
    /// Below the lowest of those items, or in second place without any.
    void insertBelow(const Item& item, std::initializer_list<std::string_view> names);
    void onRepairCosts(const DataObject& answer);
    void onCancelCosts(int gold);

    void centerOnTrain();
    void showDetails();
    void openDetails(int state);
    void editSchedule();
    void copySchedule();
    void openCalculator();
    void openUpgrades();
    void service();
    void switchMuseum();
    void onMuseumMoved();
    void hireMechanic();
    void boost();
    void buy(std::string_view function);
    void cancelWait();
    void rename();
    void sell();

    std::string mTrainID;
    double mRepairCost = 0;
    int mCancelCost = 0;
    Ref<MuseumMove> mMuseumMove;
};
