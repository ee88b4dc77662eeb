/*
 * Turns the running world events into signs, storms and presents on the map. updateEventIndicators
 * gathers them, showEvents stores them, and updateEvents draws from the stored lists once there is
 * an atlas. The atlas needs a texture and an XML description, which are loaded separately;
 * createAtlas waits for both and then starts the drawing. Signs and storms are children of this
 * layer, while presents are children of mHidingPlaces.
 */
#include "region/layer/EventsLayer.h"

#include "base/Log.h"
#include "enums/vestrel/EventType.h"
#include "manager/core/Core.h"
#include "manager/event/EventManager.h"
#include "manager/event/MinigameSearchController.h"
#include "platform/display/FrameAnimation.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/io/FileLoader.h"
#include "region/Region2D.h"
#include "region/layer/EventAnimation.h"
#include "region/objects/City.h"
#include "region/objects/Factory.h"
#include "region/objects/ObjectManager.h"
#include "region/tracks/TrackList.h"
#include "region/tracks/TrackManager.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/UI/fxUI/TextureCache.h"

#include <algorithm>

namespace {

constexpr const char* ATLAS_URL = "UI/shared/assets/LibraryEvents.atf";
constexpr const char* ATLAS_XML_URL = "UI/shared/assets/LibraryEventsAtlas.xml";

} // namespace

void EventsLayer::updateEventIndicators() {
    std::vector<MapEvent> running;
    // Without an event manager the list stays empty, which takes the old signs off the map.
    if (const auto events = core()->eventManager()) {
        for (const Ref<EventDataEvent>& event : events->getEvents()) {
            if (event->isRunning())
                running.push_back(
                    {event->getType(), event->getLocation1(), event->getLocation2(), event->getResource()});
        }
    }
    showEvents(std::move(running), hiddenPresents());
}

std::vector<MapPresent> EventsLayer::hiddenPresents() {
    std::vector<MapPresent> presents;
    const Ref<MinigameSearchController> games = core()->minigameSearchController();
    if (!games)
        return presents;
    for (const Ref<MinigameSearchModel>& game : games->getActiveMinigames()) {
        // Each present carries the callback that reports its find. The callback holds its own
        // references to the controller and the object, so it outlives the locals of this loop.
        for (const Ref<MinigameSearchObjectModel>& object : game->remainingObjects())
            presents.push_back({{static_cast<double>(object->x), static_cast<double>(object->y)},
                                object->special,
                                {games, [games, object] { games->findObject(object); }}});
    }
    return presents;
}

void EventsLayer::showEvents(std::vector<MapEvent> events, std::vector<MapPresent> presents) {
    // Stored before the atlas is looked at, because createAtlas later draws whatever was stored
    // last while the files were loading.
    mEvents = std::move(events);
    mPresents = std::move(presents);
    if (mAtlas)
        updateEvents();
    else
        loadAtlas();
}

void EventsLayer::loadAtlas() {
    const auto onDescription = [this](const std::string& xml) {
        mEventsAtlasXML = xml;
        createAtlas();
    };
    FileLoader::load(core()->appURL() + ATLAS_XML_URL, {this, onDescription});
    TextureCache::request(core()->appURL() + ATLAS_URL, {this, &EventsLayer::onTexture}, false);
}

void EventsLayer::onTexture(const Ref<Texture>& texture) {
    // Until there is an atlas each showEvents call asks for the files, so a texture can arrive
    // more than once; the first one is kept.
    if (mEventsAtlasTex)
        return;
    mEventsAtlasTex = texture;
    // dispose gives the texture back to the cache under this same key.
    mTextureFile = core()->appURL() + ATLAS_URL;
    TextureCache::confirmTexture(mTextureFile);
    createAtlas();
}

void EventsLayer::createAtlas() {
    // The two files arrive in either order, and the call that completes the pair gets past this
    // test.
    if (mAtlas || !mEventsAtlasTex || !mEventsAtlasXML)
        return;
    // The exchange empties the description. After a damaged one the layer has no atlas, and the
    // next showEvents call loads a fresh description to try with the texture it already holds.
    mAtlas = TextureAtlas::parse(mEventsAtlasTex, *std::exchange(mEventsAtlasXML, std::nullopt));
    if (mAtlas)
        updateEvents();
    else
        logError("{} is damaged", ATLAS_XML_URL);
}

void EventsLayer::updateEvents() {
    removeAllEvents();
    for (const MapEvent& event : mEvents) {
        if (event.type == EventType::MAINTENANCE)
            addMaintenance(event.firstLocation, event.secondLocation);
        else if (event.type == EventType::STRIKE)
            addFactorySigns("IcoEventStrike-96", event.resource);
        else if (event.type == EventType::OVERTIME)
            addFactorySigns("IcoEventOvertime-96", event.resource);
        else if (event.type == EventType::STORM)
            addStorm(event.firstLocation);
    }
    // The presents are drawn once, however many search events are running, because mPresents
    // already holds those of all active games.
    if (std::ranges::count(mEvents, EventType::MINIGAME_SEARCH, &MapEvent::type) > 0) {
        // Like the map's own pictures, which are smoothed only in their large versions.
        const Ref<Region2D> map = core()->region2D();
        const bool smooth = !map || map->extendedTextureMode();
        for (const MapPresent& present : mPresents)
            mHidingPlaces->addChild(make<MinigameSearchMapSprite>(present, smooth));
        keepPresentsClear();
    }
}

void EventsLayer::keepPresentsClear() {
    const Ref<FXUI> ui = FXUI::existing();
    if (!ui)
        return;
    for (const Ref<DisplayObject>& child : mHidingPlaces->children()) {
        const auto present = child.as<MinigameSearchMapSprite>();
        if (!present)
            continue;
        // Its middle and corners, where the stage shows them.
        const Rect bounds = present->localBounds();
        bool covered = false;
        for (const Point corner : {bounds.center(), Point{bounds.x, bounds.y}, Point{bounds.right(), bounds.y},
                                   Point{bounds.x, bounds.bottom()}, Point{bounds.right(), bounds.bottom()}}) {
            // The bounds are in the present's own coordinates, while the interface is searched in
            // those of the stage.
            const Point onStage = present->localToGlobal(corner);
            const Ref<FXElement> hit = ui->searchClickElement(*ui, onStage.x, onStage.y);
            // A hit on the root itself means that no element lies there. One covered point is
            // enough to hide the present.
            covered = covered || (hit && hit != ui);
        }
        present->setVisible(!covered);
    }
}

void EventsLayer::addSign(std::string_view picture, Point position) {
    const auto sign = make<EventAnimation>(mAtlas->getTexture(picture));
    sign->setPosition(position.x, position.y);
    addChild(sign);
    sign->playAnimation();
}

void EventsLayer::addMaintenance(const std::string& origin, const std::string& destination) {
    const auto tracks = core()->trackManager();
    // No sign appears while there is no track manager or when the two places have no connection.
    if (const auto track = tracks ? tracks->getConnection(origin, destination) : nullptr)
        addSign("IcoEventMaintenance-96", track->getPosOnTrack(0.5));
}

void EventsLayer::addFactorySigns(std::string_view picture, int resource) {
    for (const auto& [id, factory] : core()->objectManager()->getFactories()) {
        // One event can set several signs, one at each connected factory that produces the
        // resource.
        if (factory->isConnected() && factory->isProducedResource(resource))
            addSign(picture, factory->position());
    }
}

void EventsLayer::addStorm(const std::string& cityID) {
    const auto city = core()->objectManager()->getCity(cityID);
    if (!city)
        return;
    const auto storm = make<FrameAnimation>(mAtlas->getTextures("Storm/AniStorm"));
    // The animation is placed by its top left corner. For a city at (500, 300) a picture of 80 by
    // 60 goes to (460, 240), so that the middle of its lower edge is on the city.
    storm->setPosition(city->position().x - storm->width() / 2, city->position().y - storm->height());
    storm->setTouchable(false);
    addChild(storm);
    Animator::shared().add(storm);
}

void EventsLayer::removeAllEvents() {
    disposeChildren();
    // The presents hang in a container outside this layer's children, so they have to be cleared
    // separately, as dispose also does.
    mHidingPlaces->disposeChildren();
}

bool EventsLayer::touch(double x, double y) {
    // Empty ground and objects of another type both give null here, and the caller gets false.
    const auto present = mHidingPlaces->hitTest({x, y}).as<MinigameSearchMapSprite>();
    if (present)
        present->reportFind();
    return bool(present);
}

void EventsLayer::dispose() {
    // Only a layer that received its texture gives it back, and the exchange keeps a second
    // dispose from doing so again.
    if (std::exchange(mEventsAtlasTex, nullptr))
        TextureCache::disposeTexture(mTextureFile);
    mAtlas = nullptr;
    mHidingPlaces->dispose();
    DisplayContainer::dispose();
}
