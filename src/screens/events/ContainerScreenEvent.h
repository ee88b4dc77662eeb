#pragma once

#include "screens/events/ContainerEvent.h"
#include "system/UI/fxUI/FXScreen.h"

/// One row of the events screen: the strip's counter, a title, what it means, and a button to the place concerned.
class ContainerScreenEvent final : public FXScreen {
public:
    ContainerScreenEvent(ContainerEvent::Source source, int kind, const Ref<FXLibrary>& library);

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    /// Where "mBtCenter" leads.
    enum class Lead { NOWHERE, TO_MAP, TO_SCREEN };

    void fill();
    void describe(const std::string& title, const std::string& description, Lead lead);
    void goToEvent(const EventDataEvent& event);

    ContainerEvent::Source mSource;
    int mKind;
    Ref<ContainerEvent> mCounter;
};
