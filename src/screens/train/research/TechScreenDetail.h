#pragma once

#include "screens/train/research/TechScreenBase.h"

/// One engine: its data card, its upgrades, and what they lead to.
class TechScreenDetail final : public TechScreenBase {
public:
    TechScreenDetail(ITechPageSource& source, int engineID);

private:
    void showItem(FXElement& item, std::string_view kind, const TechState& tech) override;
    void onAction(const Value& action) override;

    void showCard(FXElement& card, const TechState& engine) const;
    void showFigures(FXElement& card, const Value& row) const;
    void showUpgrade(FXElement& item, const TechState& upgrade) const;
};
