#pragma once

#include "system/UI/fxUI/FXElement.h"

struct RouteProposal;

/// A proposal in the route calculator's list. Its button "mBtAcceptSchedule" carries the boxed `RouteProposal`; the
/// route that the train runs already has no button.
class RecommendedScheduleContainer final : public FXElement {
public:
    /// `content` is an instance of "tUIContainerSchedule".
    static Ref<RecommendedScheduleContainer> build(const Ref<FXElement>& content, const RouteProposal& route,
                                                   bool isCurrent);

private:
    void showEnd(const std::string& end, const std::string& placeID, int good) const;
};
