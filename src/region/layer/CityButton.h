#pragma once

#include "platform/display/DisplayContainer.h"

class City;
class Image;
class PieChart;
class TextField;

/// One city of the zoomed-out map: its name, and above it a mark with a stock ring for each good that it needs.
/// It follows the city's details, and shows while the city is in view.
class CityButton final : public DisplayContainer {
public:
    /// `position` is in map pixels, which the layer scales by `uiScale`.
    CityButton(Ref<City> city, Point position, double uiScale, bool showsGoods);

    const Ref<City>& city() const { return mCity; }
    /// Does nothing before the city's first details.
    void updateMarks();
    void setGoodsVisible(bool visible);
    void setTitleVisible(bool visible);
    /// Lifts the button clear of the town, or puts it back.
    void setLifted(bool lifted);

    /// The good whose icon that is, or 0.
    int goodOf(const Ref<DisplayObject>& part) const;
    bool isTitle(const Ref<DisplayObject>& part) const { return part == mLabel; }
    /// What it shows, its name and the marks of the goods, in the layer's coordinates; empty while it is hidden.
    Rect shownBounds() const;

    void dispose() override;

private:
    struct Mark {
        int good;
        Ref<Image> background;
        Ref<DisplayContainer> sprite;
        Ref<Image> icon;
        Ref<PieChart> ring;
    };

    void onCityShown() { setVisible(true); }
    void onCityHidden() { setVisible(false); }
    std::vector<int> neededGoods(bool passengersFirst) const;
    void buildMarks();
    void addMark(int good, Point position, int size);
    void updateRing(const Mark& mark, int markCount) const;

    Ref<City> mCity;
    double mUIScale;
    double mRestingY;
    bool mShowsGoods;
    Ref<TextField> mLabel;
    /// From right to left.
    std::vector<Mark> mMarks;
};
