/*
 * Fills an association's card from its server record and has its crest drawn. setData stores the
 * plain values at once, while complete, which waits for the crest library, sets the emblem, marks
 * the card as loaded and runs handleData.
 */
#include "manager/vcard/VCardCorporation.h"

#include "base/GUIDUtil.h"
#include "base/Numbers.h"
#include "platform/display/Texture.h"

void VCardCorporation::initVCard() {
    CrestPainter::loadLibrary();
}

void VCardCorporation::setData(const Value& record) {
    if (!isLoading())
        return;
    mName = record["name"].toString();
    mDescription = record["description"].toString();
    mHomeTown = record["startingTown"] ? record["startingTown"].toString() : NIL_GUID;
    mCountry = record["country"].toInt();
    mMembersCount = record["amountOfMember"].toInt();
    mLevel = record["level"].toInt();
    mPrestige = record["prestige"].toInt();
    const Crest crest{.background = record["background"].toInt(),
                      .pattern = record["pattern"].toInt(),
                      .icon = record["emblem"].toInt(),
                      .iconColor = toUint32(record["color1"].toNumber()),
                      .patternColor = toUint32(record["color2"].toNumber()),
                      .backgroundColor = toUint32(record["color3"].toNumber())};
    // The crest is captured by value because the callback may run after setData has returned, when
    // the local is gone.
    CrestPainter::whenReady({this, [this, crest] { complete(crest); }});
}

void VCardCorporation::complete(const Crest& crest) {
    // An outdated texture is only let go, not disposed: rows and the map may still show it.
    if (!mEmblem || crest != mCrest)
        mEmblem = CrestPainter::draw(crest);
    mCrest = crest;
    mDataLoaded = true;
    startLifespan();
    handleData();
}

// Kills only the current emblem; those that complete replaced are left to whoever still holds
// them.
void VCardCorporation::dispose() {
    mEmblem = kill(mEmblem);
    AbstractVCard::dispose();
}
