#pragma once

#include "system/UI/fxUI/FXScreen.h"

class CountDown;
class TenderingData;

/// The panel over a city while a competition there is announced or running: a countdown, the prizes, and how the
/// player or the city stands. The city makes one for one status of one competition, and replaces it when the status
/// moves on; it ends itself when the competition finishes.
class TenderingInfo : public FXScreen {
public:
    /// The status that the panel was built for.
    int getStatus() const { return mStatus; }
    std::string getTenderingID() const;

    void onButtonClick(FXButton& button) override;
    void update(double delta = 0) override;
    void dispose() override;

protected:
    explicit TenderingInfo(const Ref<TenderingData>& tendering);

    /// Opens the competition's screen.
    virtual void onTap();
    /// Takes the competition manager's current record of the competition.
    void updateData();
    /// Makes the panel from a template of the loaded libraries; it shows once `showPanel` adds it.
    void makePanel(std::string_view templateName);
    void showPanel();
    /// Counts down on the clock's label, within the sentence `textID`.
    void startCountDown(int seconds, const std::string& textID);
    void listenForFinish();

    Ref<TenderingData> mTendering;
    const int mStatus;
    Ref<CountDown> mCountDown;
    Ref<FXElement> mPanel;
};
