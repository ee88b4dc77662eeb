#pragma once

#include "manager/vcard/AbstractVCard.h"
#include "manager/vcard/Crest.h"

/// An association's public card, with its crest.
class VCardCorporation final : public AbstractVCard {
public:
    using AbstractVCard::AbstractVCard;

    /// Starts loading the crest drawings. A card whose record comes earlier waits for them.
    static void initVCard();

    void setData(const Value& record) override;

    // Players wrote these two: show them with `setLiteralText`.
    const std::string& getCorporationName() const { return mName; }
    const std::string& getCorporationDescription() const { return mDescription; }
    void setCorporationDescription(std::string_view text) { mDescription = text; }
    int getCorporationCountry() const { return mCountry; }
    const std::string& getCorporationHomeTown() const { return mHomeTown; }
    int getCorporationLevel() const { return mLevel; }
    int getCorporationMembersCount() const { return mMembersCount; }
    void setCorporationMembersCount(int count) { mMembersCount = count; }
    int getPrestige() const { return mPrestige; }
    void setPrestigeAmount(int amount) { mPrestige = amount; }
    /// The crest, 128 pixels wide; null until the card has been loaded.
    const Ref<Texture>& getLayer2DEmblem() const { return mEmblem; }

    void dispose() override;

private:
    void complete(const Crest& crest);

    std::string mName;
    std::string mDescription;
    std::string mHomeTown;
    int mCountry = 0;
    int mLevel = 0;
    int mMembersCount = 0;
    int mPrestige = 0;
    Crest mCrest;
    Ref<Texture> mEmblem;
};
