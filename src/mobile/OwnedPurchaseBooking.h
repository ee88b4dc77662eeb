#pragma once

#include "system/basic/RootObject.h"

class ReceiptBooking;

/// At the start of a game, books the purchases that the store still holds for the player: one whose booking answer
/// was lost, or that was bought while the service could not book it. A purchase already booked credits nothing again,
/// and is consumed. It ends itself once the store has delivered them all and each is answered.
class OwnedPurchaseBooking final : public RootObject {
public:
    OwnedPurchaseBooking();
    void dispose() override;

private:
    void onPackages(const Value& results);
    void onSetUp();
    void onRestored(Event& event);
    void onRestoreEnded();
    void endWhenDone();

    Value mPackages = Value::record();
    std::vector<Ref<ReceiptBooking>> mBookings;
    bool mRestoreEnded = false;
};
