#pragma once

#include "screens/train/research/TechScreenBase.h"

/// The coupling of an era, between the engines that come before and after it.
class TechScreenCoupling final : public TechScreenBase {
public:
    TechScreenCoupling(ITechPageSource& source, int couplingID);

private:
    void showItem(FXElement& item, std::string_view kind, const TechState& tech) override;
    void onAction(const Value& action) override;

    void showCoupling(FXElement& item, const TechState& coupling) const;
};
