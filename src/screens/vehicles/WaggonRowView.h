#pragma once

#include "system/UI/fxUI/FXElement.h"

class FXScreen;

/// The look of the waggon depot's row of one good, "tUIContainerWaggon" of the host's templates: the waggon's
/// picture and the good's icon, its name, the waggons owned, a stepper, the costs and the buy button. It shows plain
/// values; the trade and its rules are its owner's.
class WaggonRowView : public FXElement {
public:
    static constexpr const char* TEMPLATE = "tUIContainerWaggon";

    WaggonRowView(const FXScreen& host, int typeID);
    ~WaggonRowView() override;

    int getWaggonType() const { return mTypeID; }
    void showAmount(int amount);
    void showName(const std::string& name);
    /// An empty text clears the costs.
    void showCosts(const std::string& text, std::uint32_t color);
    const Ref<FXElement>& okButton() const { return mBtOK; }
    const Ref<FXElement>& stepper() const { return mStepper; }

    void dispose() override;

protected:
    Ref<FXElement> mTextCosts;
    Ref<FXElement> mBtOK;

private:
    int mTypeID;
    Ref<FXElement> mStepper;
};
