#pragma once

#include "region/QuadTree.h"
#include "region/mapdata/Tile.h"
#include "system/basic/RootObject.h"
#include "system/network/DataObject.h"

#include <optional>

class AbstractRegion;
class DisplayContainer;
class FXElement;
class Image;
class TextField;
class Texture;

/// Something the player can point at on the map: a city, a factory or a train. It has a place, a picture that can be
/// highlighted, a name label, and the details that the server last sent for it.
class MapObject : public RootObject, public IQuadTreeObject {
public:
    /// The parameter of these two is the object.
    static constexpr const char* MAP_OBJECT_SHOWN = "MAP_OBJECT_SHOWN";
    static constexpr const char* MAP_OBJECT_HIDDEN = "MAP_OBJECT_HIDDEN";
    /// New details were stored; the parameter is the answer's body.
    static constexpr const char* UPDATE_EVENT = "MapObjectUpdateEvent";
    static constexpr std::uint32_t HIGHLIGHT_COLOR = 0xFFFFFF;
    /// The share of `HIGHLIGHT_COLOR` added to a highlighted building: all of it would paint the building white.
    static constexpr double HIGHLIGHT_STRENGTH = 0.3;
    static constexpr double HIGHLIGHT_SCALE = 1.1;

    MapObject(std::string id, int column, int row, int type);

    const std::string& getID() const { return mID; }
    /// A factory's good, a train's engine; -1 for a city.
    int getType() const { return mType; }
    /// `ObjectTypes::CITY`, `FACTORY` or `NONE`.
    int getObjectType() const { return mObjectType; }
    int level() const { return mLevel; }
    virtual std::string getName() const { return mName; }
    /// What the label shows.
    virtual std::string getShortName() const { return mName; }
    void setName(std::string name) { mName = std::move(name); }

    const Tile& getIndex() const { return mIndex; }
    int getX() const { return mIndex.getX(); }
    int getY() const { return mIndex.getY(); }
    /// In map pixels. Its y is the depth axis of the 3D scene.
    Point getPosition() const { return mPosition; }
    Point position() const override { return mPosition; }

    /// The container that the map places; it is empty until `init`.
    const Ref<DisplayContainer>& getImage() const { return mContainer; }
    const std::string& getTextureName() const { return mTextureName; }
    const Ref<Texture>& getTexture() const { return mTexture; }

    /// Applies a record of the server's lists.
    virtual void init(const Value& data = {});
    /// Asks the server for the details, and calls back once they are stored.
    virtual void updateData(const Callback<>& /*onStored*/ = {}) {}
    virtual void onUpdateData(const DataObject& data);
    /// The last details; null before the first.
    const DataObject* data() const { return mData ? &*mData : nullptr; }
    /// Their body; absent before the first.
    Value details() const { return mData ? mData->value : Value(); }
    /// Milliseconds since they came.
    std::int64_t getDataAge() const;
    virtual bool isNeededResource(int /*resource*/) const { return false; }

    /// One frame, in seconds.
    virtual void update(double delta);
    /// Whether the object's chunk is in view.
    bool visible() const { return mVisible; }
    /// Without `add`, an existing label only gets its text again.
    virtual void onShow(bool add = true);
    virtual void onHide();
    /// The object was tapped.
    virtual void selectOnMap() {}

    /// A kept highlight has a halo, and ends only by force.
    virtual void startHighlight(bool keep = false, bool bigger = false);
    virtual void stopHighlight(bool force = false);
    /// Whether highlights may start and stop.
    bool allowSelection() const { return mAllowSelection; }
    void setAllowSelection(bool allow) { mAllowSelection = allow; }

    virtual bool getShowName() const { return false; }
    void updateShowName() { showName(getShowName()); }
    /// Writes the label anew, in the language now in use, and shows or hides it.
    void relabel();
    void showName(bool show = true);
    /// Where the name shows on the map, in map pixels; nothing while it has none or hides it.
    std::optional<Rect> nameBounds() const;
    /// Reads the smoke option again.
    virtual void updateShowSmoke() {}

    void dispose() override;

protected:
    /// The view that shows the object; the game's map unless overridden.
    virtual Ref<AbstractRegion> region() const;
    virtual bool isObjectWithTF() const { return false; }
    /// A template whose text "mTextName" styles the label.
    virtual Ref<FXElement> getTFTemplate() const;
    /// From the position down to the label.
    virtual double getYOffset() const { return 0; }

    /// Replaces the building picture by a new one on top of `parent`. The pivot is a share of the picture's size.
    void setBuildingImage(std::string textureName, const Ref<Texture>& texture, DisplayContainer& parent,
                          Point pivot = {0.5, 0.5});
    /// Calls a function of `Location` with the GUID. The answer goes to `onUpdateData`, which calls back.
    void requestDetails(std::string_view functionName, const Callback<>& onStored);

    std::string mID;
    std::string mName = "City";
    int mType;
    int mObjectType = 0;
    int mLevel = 1;
    Tile mIndex;
    Point mPosition;
    bool mVisible = true;
    Value mInitData;
    std::optional<DataObject> mData;
    std::int64_t mDataTime = 0;
    Ref<DisplayContainer> mContainer;
    Ref<Image> mImage;

private:
    void showHalo(bool bigger);
    void fitHalo();
    void fadeHighlight();
    void createLabel();

    std::string mTextureName;
    Ref<Texture> mTexture;
    Ref<Image> mHighlightImage;
    /// The halo's scale in the map, which a zoomed-out map raises to keep it readable.
    double mHaloScale = 1;
    Ref<TextField> mNameTF;
    bool mAllowSelection = true;
    bool mKeepHighlight = false;
    std::optional<std::int64_t> mFadeOutStartTime;
};
