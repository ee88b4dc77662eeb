#pragma once

/// What the offers of the shop share.
namespace ShopOffers {

/// Tells the HUD that the premium accounts have changed.
void announceAccounts();
/// With too little gold for an offer: the question that leads to the shop, or on a test server the plain message.
void offerShop();

} // namespace ShopOffers
