#pragma once

#include "system/basic/RootObject.h"

class ReceiptBooking;

/// At the start of a game, books the purchases that the store still holds for the player: one whose booking answer
/// was lost, or that was bought while the service could not book it. A purchase already booked credits nothing again,
/// and is consumed. The receipt service is asked only when the store holds any. It ends itself once each is answered.
class OwnedPurchaseBooking final : public RootObject {
public:
    OwnedPurchaseBooking();
    void dispose() override;

private:
    void onSetUp();
    void onRestored(Event& event);
    void onRestoreEnded();
    void onPackages(const Value& results);
    void endWhenDone();

    std::vector<Value> mOwned;
    std::vector<Ref<ReceiptBooking>> mBookings;
    bool mRestoreEnded = false;
};
