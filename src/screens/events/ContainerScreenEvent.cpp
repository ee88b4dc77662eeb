/*
 * Fills one row of the events screen from a source and its kind, and leads the player to what the
 * event concerns. The constructor builds the row from a template, puts a ContainerEvent into it
 * and calls fill, which picks the texts and a Lead. The Lead decides whether the button shows and
 * with which icon, while onButtonClick and goToEvent switch on the kind again to act. The two
 * sides have to agree: a kind or event type given a Lead in fill needs a matching case there, or
 * its visible button does nothing.
 */
#include "screens/events/ContainerScreenEvent.h"

#include "enums/vestrel/EventType.h"
#include "manager/association/PersonalityDataOwn.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "manager/station/BuildingData.h"
#include "manager/station/BuildingManager.h"
#include "region/Region2D.h"
#include "region/objects/ObjectManager.h"
#include "region/objects/StaticObject.h"
#include "region/tracks/TrackList.h"
#include "region/tracks/TrackManager.h"
#include "screens/association/Association.h"
#include "screens/association/TabAssociationWorkers.h"
#include "screens/events/EventList.h"
#include "screens/mtx/MTX.h"
#include "screens/mtx/MTXTabOffers.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/vehicles/Vehicles.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXLibrary.h"
#include "system/lang/Locale.h"

namespace {

/// The station screen of the player's own station.
constexpr int OWN_STATION = 0;

void centerOn(const std::string& objectID) {
    // An object that cannot be found leaves the map where it is.
    if (const auto place = core()->objectManager()->getObject(objectID))
        core()->region2D()->centerOnObject(place, false, true, true);
}

} // namespace

ContainerScreenEvent::ContainerScreenEvent(ContainerEvent::Source source, int kind, const Ref<FXLibrary>& library)
    : FXScreen(library), mSource(std::move(source)), mKind(kind) {
    const Ref<FXElement> row = library->getTemplate("tUIContainerEvent")->createInstance();
    // The row has to be a child before require can find "mCounter" and the labels in it, so fill
    // comes last.
    addChild(row);
    setRelativeWidth(100);
    setHeight(row->height());
    // The counter gets its own copy of the source; the row keeps one for its texts and for the
    // button.
    mCounter = make<ContainerEvent>(mSource, mKind);
    require("mCounter")->addChild(mCounter);
    fill();
}

void ContainerScreenEvent::fill() {
    const auto objects = core()->objectManager();
    switch (mKind) {
    case EventList::TYPE_EVENT: {
        const auto& event = *std::get<Ref<EventDataEvent>>(mSource);
        const int type = event.getType();
        // Storms have one place and maintenance a stretch of track, so both lead to the map.
        // Discounts lead to the screen where they apply. Other types, such as strikes, get no
        // button.
        const bool toMap = type == EventType::STORM || type == EventType::MAINTENANCE;
        const bool toScreen = type == EventType::CHEAP_TRAINS || type == EventType::CHEAP_REPAIR ||
                              type == EventType::MTX_SHOP_DISCOUNT || type == EventType::CHEAP_MTX_PAYMENT;
        return describe(event.getName(), event.getTooltipText(),
                        toMap      ? Lead::TO_MAP
                        : toScreen ? Lead::TO_SCREEN
                                   : Lead::NOWHERE);
    }
    case EventList::TYPE_PERSONALITY: {
        const auto& worker = *std::get<Ref<PersonalityDataOwn>>(mSource);
        return describe(worker.getName(), worker.getEffectName(), Lead::TO_SCREEN);
    }
    case EventList::TYPE_TENDERING: {
        // A bonus entry can be asked for its first city only here, and that city gives the title,
        // the text and the amount. The button centres on the same one.
        const EventDataCityData& bonus = std::get<DataEventListTenderingBonus>(mSource).first();
        const std::string city = objects->getObjectName(bonus.cityID);
        return describe(city, translate("IDS_CITY_COMPETITION_EVENT_INFO", {Locale::number(bonus.amount, 2), city}),
                        Lead::TO_MAP);
    }
    case EventList::TYPE_NOOBPROTECTION:
        return describe(translate("IDS_TT_NOOB_TIME"), translate("IDS_NOOB_PROTECTION_INFO"), Lead::NOWHERE);
    case EventList::TYPE_ACCOUNT:
        return describe(translate("IDS_PLUS_ACCOUNT"), translate("IDS_TT_PLUS_ACCOUNT"), Lead::TO_SCREEN);
    case EventList::TYPE_STATION: {
        // The building's type names it in the text and later tells the station screen what to
        // show.
        const int building = std::get<Ref<BuildingData>>(mSource)->getType();
        return describe(translate("IDS_EVENT_22"),
                        translate("IDS_TT_EVENT_22", {BuildingManager::getNameByType(building)}), Lead::TO_SCREEN);
    }
    // Kinds such as registration or feedback have no texts here, so a row made for one would keep
    // those of the template.
    default:
        return;
    }
}

void ContainerScreenEvent::describe(const std::string& title, const std::string& description, Lead lead) {
    // The texts arrive translated or as plain names, so they are set literally and not looked up
    // as string IDs.
    require("mTextLabelEvent")->setLiteralText(title);
    require("mTextEvent")->setLiteralText(description);
    require("mBtCenter")->setVisible(lead != Lead::NOWHERE);
    // The template's own icon stays for the map; only a lead to a screen replaces it.
    if (lead == Lead::TO_SCREEN)
        require("mBtCenter.mIcon")->setImage("Shapes/ShpNext");
}

void ContainerScreenEvent::onButtonClick(FXButton& button) {
    // Any other button belongs to the base class.
    if (!button.hasName("mBtCenter"))
        return FXScreen::onButtonClick(button);
    const auto hud = core()->gameOverlay();
    switch (mKind) {
    case EventList::TYPE_EVENT:
        return goToEvent(*std::get<Ref<EventDataEvent>>(mSource));
    case EventList::TYPE_TENDERING:
        return centerOn(std::get<DataEventListTenderingBonus>(mSource).first().cityID);
    case EventList::TYPE_ACCOUNT:
        return hud->addScreen(make<MTX>(MTX::STATE_MTX_OFFER, MTXTabOffers::STATE_PLUS_ACC));
    case EventList::TYPE_PERSONALITY:
        return hud->addScreen(make<Association>(Association::STATE_WORKER, TabAssociationWorkers::STATE_OWN));
    case EventList::TYPE_STATION:
        return hud->showStationScreen(core()->profileManager()->getUserID(), OWN_STATION,
                                      std::get<Ref<BuildingData>>(mSource)->getType());
    // Kinds without a lead have their button hidden by describe, so a click does not normally get
    // here.
    default:
        return;
    }
}

// Handles the event types for which fill chose a lead: the map for storms and maintenance, a
// screen for the discounts.
void ContainerScreenEvent::goToEvent(const EventDataEvent& event) {
    switch (event.getType()) {
    case EventType::STORM:
        return centerOn(event.getLocation1());
    case EventType::MAINTENANCE:
        // Maintenance names the two ends of a track. The view moves to the point half way along
        // it, or stays put when the two have no connection.
        if (const auto track = core()->trackManager()->getConnection(event.getLocation1(), event.getLocation2())) {
            const Point middle = track->getPosOnTrack(0.5);
            core()->region2D()->setPos({middle.x, middle.y});
        }
        return;
    case EventType::CHEAP_TRAINS:
        return core()->gameOverlay()->addTrainBuyScreen();
    case EventType::CHEAP_REPAIR:
        return core()->gameOverlay()->addScreen(make<Vehicles>());
    case EventType::MTX_SHOP_DISCOUNT:
        return core()->gameOverlay()->addScreen(make<MTX>(MTX::STATE_MTX_BUY));
    case EventType::CHEAP_MTX_PAYMENT:
        return core()->gameOverlay()->addScreen(make<MTX>(MTX::STATE_MTX_DISCOUNT));
    default:
        return;
    }
}

void ContainerScreenEvent::dispose() {
    // The counter is killed first, which also ends its countdown.
    mCounter = kill(mCounter);
    FXScreen::dispose();
}
