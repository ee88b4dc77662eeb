#pragma once

#include "screens/train/research/TechScreenBase.h"

/// The engines and the coupling of one era, each with marks for how far it is researched.
class TechScreenOverview final : public TechScreenBase {
public:
    /// `era` counts from 1.
    TechScreenOverview(ITechPageSource& source, int era = 1);

private:
    void showItem(FXElement& item, std::string_view kind, const TechState& tech) override;
    bool isOverview() const override { return true; }
    void onAction(const Value& action) override;

    void showEngine(FXElement& item, const TechState& engine) const;
    static void showCoupling(FXElement& item, const TechState& coupling);
};
