#pragma once

#include "screens/train/research/TechScreenBase.h"

/// One engine: its data card, its upgrades, and what they lead to.
class TechScreenDetail final : public TechScreenBase {
public:
    explicit TechScreenDetail(int engineID);

private:
    void showItem(FXElement& item, std::string_view kind, const TechState& tech) override;
    void onAction(const Value& action) override;

    static void showCard(FXElement& card, const TechState& engine);
    static void showFigures(FXElement& card, const Value& row);
    static void showUpgrade(FXElement& item, const TechState& upgrade);
};
