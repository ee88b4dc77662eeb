#pragma once

#include "base/Object.h"
#include "base/Ref.h"

#include <string>

class FXElement;
class FXErasableImage;

/// What a scratch ticket shows: its prize under the scratch layer and the tickets waiting behind it.
struct TicketLook {
    std::string prizeText;
    std::string prizeIcon;
    /// Free tickets after this one; at most two are drawn.
    int ticketsBehind = 0;
    /// Whether the player still needs to be told to scratch.
    bool showHints = true;
    /// Strokes over the ticket's middle that uncover it; the owner's rule.
    int touchesNeeded = 5;
};

/// The ticket of a scratch-ticket layout. It draws what it is given and knows neither server nor game, so the
/// tutorial can show the same ticket.
class LotteryTicket final : public Object {
public:
    static constexpr int MAX_TICKETS_BEHIND = 2;

    /// `layout` holds the ticket "mImgLot02" and the tickets behind it.
    explicit LotteryTicket(const Ref<FXElement>& layout);

    /// A fresh ticket, covered whole again.
    void show(const TicketLook& look);
    /// No ticket to play: an empty ticket waits for a purchase.
    void showEmpty();
    void hideHints();
    bool hintsShown() const;
    /// Takes the rest of the scratch layer away.
    void uncover();
    void showContinue(bool show);
    void setTicketArt(const std::string& file);

    /// The ticket itself, and the layer that is scratched.
    const Ref<FXElement>& ticket() const { return mTicket; }
    const Ref<FXErasableImage>& scratchLayer() const { return mScratch; }
    bool isHint(const FXElement& element) const;
    void showTicketsBehind(int count);

private:
    Ref<FXElement> mLayout;
    Ref<FXElement> mTicket;
    Ref<FXErasableImage> mScratch;
    Ref<FXElement> mHint;
    Ref<FXElement> mHint2;
};
