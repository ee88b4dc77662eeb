#pragma once

class FXElement;

/// Fills the offer of the waggons that a planned stop lacks ("ConfirmationWaggons"): the question, the good, and the
/// order with its price and the player's money. It takes plain values, so it needs no running game.
namespace WaggonOfferView {

/// The question depends on whether free waggons of the good stand in the depot.
void showQuestion(FXElement& layout, int good, bool hasFreeWaggons);
void showOrder(FXElement& layout, int amount, double price, double balance);

} // namespace WaggonOfferView
