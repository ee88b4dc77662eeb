#pragma once

#include "screens/base/Screen.h"

class ChainingData;
class CountDown;
class Factory;

/// A factory's goods tab: what it makes and needs, how busy it is, and how long the player's trains wait there.
class FactoryOverview final : public Screen {
public:
    /// What the tab shows of a factory's work, whoever reckons it. Shares and figures are per cent.
    struct Figures {
        double capacity = 0;
        double occupancy = 0;
        double shares = 0;
        double growth = 0;
        std::string waitingTime;
    };

    explicit FactoryOverview(const Ref<Factory>& factory);

    /// Fills the figures of a tab's layout.
    static void showFigures(FXElement& page, const Figures& figures);
    /// A section of a tab's layout that has nothing to show takes no room: its heading, hint and list collapse.
    static void showSection(FXElement& page, std::string_view heading, std::string_view hint, std::string_view list,
                            bool shown);
    ~FactoryOverview() override;

    void updateMajorityCorporation(const std::string& associationID);

    void onButtonClick(FXButton& button) override;
    void onListBoxChange(FXListBox& list) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    bool coversMap() const override { return false; }
    /// Strikes and overtime on the factory's good.
    void showEventCounters();
    void onTransportList(const DataObject& answer);
    void requestDetails();
    void fill(const DataObject& answer);
    void startCountdown(int lastUpdate);
    void showFigures(const Value& details);
    void showGoods(const Value& storages);
    void addChainingRow(const ChainingData& chaining, int resourceID, bool incoming);
    void showTokens(int count);

    Ref<Factory> mFactory;
    Ref<CountDown> mCounter;
    int mTokens = 0;
};
