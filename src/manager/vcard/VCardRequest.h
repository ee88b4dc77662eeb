/*
 * Keeps its own copy of a player's descriptor and, through mCard, a hold on a card, so both stay
 * available for as long as the request needs them.
 */
#pragma once

#include "manager/vcard/AbstractVCardRequest.h"
#include "manager/vcard/VCardDescriptor.h"

/// Fills a player's row, and keeps its online mark current for one more change.
class VCardRequest final : public AbstractVCardRequest {
public:
    explicit VCardRequest(const VCardDescriptor& descriptor)
        : AbstractVCardRequest(descriptor.id, descriptor.containerFX), mDescriptor(descriptor) {}

    const VCardObject& vcardObject() const { return mDescriptor.vcardObject; }
    // Empty when the descriptor carries no association, so test it before reading. The reference
    // points into this request and must not outlive it.
    const std::optional<VCardDescriptorCorporation>& corporation() const { return mDescriptor.corporation; }

    void handle(AbstractVCard& card) override;
    void dispose() override;

private:
    void fillRow();
    void showBackground();
    void showOnlineStatus();
    void showValue();
    void showBadges();
    bool showFlag();
    int showStars();
    void showTitles();
    void requestCorporation();
    void onOnlineStatus();
    void onConnectionError();

    VCardDescriptor mDescriptor;
    Ref<VCard> mCard;
};
