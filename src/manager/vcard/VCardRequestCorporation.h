/*
 * Carries an association's descriptor until its card arrives. handle then picks between the extra
 * fields and the row, and dispose empties the descriptor.
 */
#pragma once

#include "manager/vcard/AbstractVCardRequest.h"
#include "manager/vcard/VCardDescriptor.h"

/// Fills an association's row, or just the association's name and crest in another row.
class VCardRequestCorporation final : public AbstractVCardRequest {
public:
    explicit VCardRequestCorporation(const VCardDescriptorCorporation& descriptor)
        : AbstractVCardRequest(descriptor.id, descriptor.containerFX), mDescriptor(descriptor) {}

    // Refers into the descriptor held here, so its options are back to their defaults after
    // dispose.
    const VCardObjectCorporation& vcardObject() const { return mDescriptor.vcardObject; }

    void handle(AbstractVCard& card) override;
    void dispose() override;

private:
    bool fillExtraFields(const VCardCorporation& card);
    void fillRow(const VCardCorporation& card);
    void showValue(const VCardCorporation& card);
    void showRank();
    void showFlagAndMembers(const VCardCorporation& card);

    VCardDescriptorCorporation mDescriptor;
};
