#pragma once

/// A screen that lends the player's upgrade coupons to its upgrade rows. After a purchase it dispatches
/// `AbstractUpgradeContainer::EVENT_UPGRADE_SET_SUCCESS` on itself.
class ICouponScreen {
public:
    /// How many coupons a row may still take.
    virtual int couponsCount() const = 0;
    virtual void takeCoupon(int amount = 1) = 0;
    virtual void returnCoupon(int amount = 1) = 0;

protected:
    ~ICouponScreen() = default;
};
