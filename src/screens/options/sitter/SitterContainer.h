#pragma once

#include "manager/game/SitterData.h"
#include "manager/vcard/VCardDescriptor.h"
#include "system/UI/fxUI/FXElement.h"

class CountDown;
class FXScreen;

/// Whether a sitter may enter the account now. `idleSeconds` is how long the owner has been away; an account that is
/// being handed back is never open.
bool isReadyForSitting(bool shouldBeDeleted, bool sitterWasLastActive, int idleSeconds);

/// A row of the sitter page: one of the player's sitters, an account the player may sit, or the row that adds a
/// sitter. It shows itself once the other player's card is in, and for an account that is not open yet counts the
/// owner's lock down.
class SitterContainer final : public FXElement {
public:
    /// Dispatched on the row when the owner's lock has run out.
    static constexpr const char* COUNTDOWN_FINISHED = "COUNTDOWN_FINISHED";

    SitterContainer(const FXScreen& screen, const Ref<SitterData>& sitterData);

    const Ref<SitterData>& sitterData() const { return mSitterData; }
    SitterData::ContainerType containerType() const { return mSitterData->containerType(); }
    /// The request for the other player's card; the add row asks for nothing.
    VCardDescriptor getVCardObject();
    Ref<FXElement> button() const { return mButton; }

    void dispose() override;

private:
    static std::string_view templateFor(SitterData::ContainerType type);
    const std::string& otherPlayerID() const;
    void onVCard(VCard& card, VCardRequest& request);
    void showCondition(int idleSeconds);
    void onCountDownFinished();
    void stopCountDown();

    Ref<SitterData> mSitterData;
    Ref<FXElement> mButton;
    Ref<CountDown> mCountDown;
};
