#pragma once

#include "screens/base/Screen.h"

class CityStartFlow;
class StartFlowCityContainer;
struct SearchEntry;

/// Over the start map, lets a new player choose the home town: from a list or picker, on the map, or by another player.
class StartFlowCitySelection final : public Screen {
public:
    StartFlowCitySelection();

    /// Whether a city has too many depots to take another. `average` is that of all cities, cut to a whole number.
    static bool isCrowded(int depots, int average);

    void onElementClick(FXElement& element) override;
    void onButtonClick(FXButton& button) override;
    void onRadioButtonClick(FXRadioButton& button) override;
    void onTextInputChange(FXTextInput& input) override;
    void onClose() override;
    void onBack() override { onClose(); }
    void dispose() override;

private:
    using City = Ref<CityStartFlow>;

    void onLoadComplete() override;
    bool coversMap() const override { return false; }
    void onCitiesReady(Event& event);
    void onCityTapped(Event& event);
    void fillWhenReady();

    /// Null when the map has none.
    City cityWithId(const std::string& id) const;
    bool isCrowded(const City& city) const;
    std::string labelOf(const City& city) const;
    void select(const City& city);
    void choose(const City& city);
    void centreOn(const City& city);

    // Landscape
    void fillList();
    void searchList(const std::string& text);
    Ref<StartFlowCityContainer> addRow(const City& city, const std::string& label);
    /// -1 when the list has none.
    int rowOf(const City& city) const;
    void markSelectedRow();
    void chooseRowOf(const City& city);

    // Portrait
    void pick(const City& city, const std::string& label);
    void openPicker();
    void onPicked(Event& event);

    void searchPlayer();
    void onPlayerFound(const SearchEntry& player);
    void startBeside(const SearchEntry& player, const std::string& homeTown);
    void onDepotRegistered();

    std::vector<City> mCities;
    int mAverageDepots = 0;
    City mRecommended;
    City mSelected;
    City mHighlighted;
    /// What the picker's button shows.
    City mPicked;
    Ref<Screen> mPicker;
    Ref<Screen> mPlayerSearch;
};
