/*
 * Builds the list rows for places on the map, cities and factories, from a record and from the map
 * object that the place's id leads to. The base constructor fills in rank, name and picture, then
 * the derived one adds its own figures and icon. A press on the centre button moves the map and,
 * if the row was made for it, starts a highlight that the row has to end itself. The object is
 * looked up by id at each use, so a row also works for a place the map does not have.
 */
#include "screens/lists/LocationContainer.h"

#include "base/Numbers.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "region/Region2D.h"
#include "region/objects/City.h"
#include "region/objects/Factory.h"
#include "region/objects/ObjectManager.h"
#include "screens/lists/RankingPositionCtrl.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/lang/Locale.h"

#include <algorithm>

LocationContainer::LocationContainer(const FXScreen& screen, std::string_view templateName, const Value& record,
                                     std::string id, bool highlightOnRegionCenter)
    : RankingRow(screen, templateName, record), mID(std::move(id)), mHighlightOnRegionCenter(highlightOnRegionCenter) {
    showRank(record["rank"].toInt());
    registerEventListener(searchElementByName("mBtCenter"), FXButton::BUTTON_UP, {this, &LocationContainer::onCenter});
    const Ref<MapObject> object = place();
    // The rank and the button above do not need the map object; name and picture stay as the
    // template has them.
    if (!object)
        return;
    require("mTextCityName")->setText(object->getName());
    if (const Ref<Texture> texture = object->getTexture()) {
        // The template gives the room; the picture keeps its shape.
        const auto picture = require<FXImage>("mImgFactory");
        // The smaller ratio wins, so that neither side outgrows the room, and a small picture is
        // enlarged: 100 by 100 in a room of 200 by 300 gives 2 and becomes 200 by 200. It has to
        // be read before the picture is resized, since the element's own size is the room.
        const double scale = std::min(picture->width() / texture->width(), picture->height() / texture->height());
        picture->setImage(make<Image>(texture));
        picture->setWidth(texture->width() * scale);
        picture->setHeight(texture->height() * scale);
    }
}

Ref<MapObject> LocationContainer::place() const {
    return core()->objectManager()->getObject(mID);
}

void LocationContainer::onCenter() {
    const Ref<MapObject> object = place();
    if (object && mHighlightOnRegionCenter) {
        // Kept so that `removeHighlight` stops this very object without another lookup.
        mHighlighted = object;
        object->startHighlight(true);
        // By now this row holds a highlight too. A listener that clears the rows' highlights needs
        // the id to leave this one out.
        dispatchEvent(REMOVE_HIGHLIGHT, Value::record({{"id", mID}}));
    }
    core()->region2D()->centerOnObject(object, true, true, true);
}

void LocationContainer::removeHighlight() {
    // The field is emptied first, so a second call, such as the one from `dispose`, does nothing.
    // The map may have disposed of the object in the meantime.
    if (const Ref<MapObject> object = std::exchange(mHighlighted, nullptr); object && !object->isDisposed())
        object->stopHighlight(true);
}

void LocationContainer::dispose() {
    removeHighlight();
    RankingRow::dispose();
}

CityContainer::CityContainer(const FXScreen& screen, const Value& record, bool hideStartsIn,
                             bool highlightOnRegionCenter, std::string_view templateName)
    : LocationContainer(screen, templateName, record, record["Id"].toString(), highlightOnRegionCenter) {
    require("mTextPrestigeVCard")->setText(Locale::number(record["Level"].toDouble()));
    // Any type other than `LEVEL_PLAYER` gets the rank icon.
    require("mImgIcon")
        ->setImage(record["iconType"].toInt() == LEVEL_PLAYER ? "Icons/IcoCityPlayer-64" : "Icons/IcoCityRank-64");
    require("mTextActivePlayers")
        ->setText(Locale::translate("IDS_PLAYERS_VALUE", {Locale::number(record["ConnectedPlayer"].toDouble())}));
    if (hideStartsIn)
        setPartVisible("mTextStart", false);
    const auto city = place().as<City>();
    // The player's own town is marked by its id alone, even if the map has no object for it; other
    // towns must be connected.
    setPartVisible("mImgContainerOwn",
                   id() == core()->profileManager()->getLocationID() || (city && city->isConnected()));
}

FactoryContainer::FactoryContainer(const FXScreen& screen, const Value& record)
    : LocationContainer(screen, "tUIContainerFactoryMod", record, record["locationId"].toString(), true) {
    if (const auto factory = place().as<Factory>())
        require("mTextFactoryName")->setText(factory->getLocationName());

    const Value info = record["info"];
    // A filter without a case here leaves the template's figure and icon.
    switch (record["iconType"].toInt()) {
    case RankingPositionCtrl::FILTER_FACTORIES_LEVEL:
        showFigure(Locale::number(info["Level"].toDouble()), "Icons/IcoFactoryRank-64");
        break;
    case RankingPositionCtrl::FILTER_FACTORIES_INVEST:
        showFigure(Locale::currency(info["Investments"].toDouble()), "Icons/IcoFactoryInvest-64");
        break;
    case RankingPositionCtrl::FILTER_FACTORIES_GROWTH:
        showFigure(Locale::percentage(roundHalfUp(info["Growth"].toDouble())), "Icons/IcoFactoryGrowth-64");
        break;
    case RankingPositionCtrl::FILTER_FACTORIES_WAITTIME:
        showFigure(Locale::countdownWithoutHours(info["WaitTime"].toDouble()), "Icons/IcoFactoryWaitingTime-64");
        break;
    }
}

void FactoryContainer::showFigure(const std::string& text, std::string_view icon) {
    require("mTextPrestigeVCard")->setText(text);
    require("mImgIcon")->setImage(icon);
}
