#pragma once

#include "system/basic/RootObject.h"

class CountDown;
class FXElement;
class PersonalityData;
class PersonalityDataAuction;
class PersonalityDataAuctionCorporation;

/// Fills a box of a workers page: the box is the layout's element, whose named children the row sets.
class AbstractPersonalityContainer : public RootObject {
public:
    Ref<FXElement> element() const { return mElement; }
    void dispose() override;

protected:
    explicit AbstractPersonalityContainer(const Ref<FXElement>& element) : mElement(element) {}

    static void addEffectImage(FXElement& image, int type, int use);
    /// A path of the archive; a picture that cannot be had leaves the layout's.
    void loadPortrait(const std::string& path);
    /// Name, effect, its icons and the portrait.
    void fillEffectLines(const PersonalityData& worker);

    Ref<FXElement> mElement;
};

/// The box of the auction that is open or shows its result.
class ContainerAuctionActive final : public AbstractPersonalityContainer {
public:
    ContainerAuctionActive(const Ref<FXElement>& element, const Ref<PersonalityDataAuction>& auction);

    void updateContainer(const Ref<PersonalityDataAuction>& auction);
    Ref<PersonalityDataAuction> getData() const { return mAuction; }
    void dispose() override;

private:
    Ref<PersonalityDataAuction> mAuction;
};

/// One association's standing in the current auction: its card and its sum.
class ContainerPersonalityBidder final : public AbstractPersonalityContainer {
public:
    explicit ContainerPersonalityBidder(const Ref<FXElement>& element) : AbstractPersonalityContainer(element) {}

    void updateData(const PersonalityDataAuctionCorporation& standing, const std::string& auctionID);
};

/// The box of one worker: an announced auction, a hired worker, or an empty slot.
class ContainerPersonality final : public AbstractPersonalityContainer {
public:
    ContainerPersonality(const Ref<FXElement>& element, const Ref<PersonalityData>& worker, int slot, bool upcoming);

    Ref<PersonalityData> getPersonalityData() const { return mWorker; }
    /// The dismissal after the player has confirmed it.
    void dismiss();
    void dispose() override;

private:
    Ref<PersonalityData> mWorker;
    Ref<CountDown> mCountDown;
};
