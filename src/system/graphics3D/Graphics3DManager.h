#pragma once

#include "platform/display/Layer2D.h"
#include "system/basic/BasicSingleton.h"
#include "system/interfaces/IInitializable.h"

#include <optional>
#include <vector>

class DirectionalLight;
class FXElement;
class GpuContext;
class LightPicker;
class Object3D;
class View3D;

/// The render host. It builds each frame from the bottom: `PRE_DRAW_EVENT` (water), the layers under the 3D view (the
/// map), `DRAW_EVENT` (fog), the 3D view (trains), `POST_3D_DRAW_EVENT` (smoke), the other layers (the interface).
///
/// The events are sent in every frame, also in one that is not drawn; draw calls then do nothing.
class Graphics3DManager final : public BasicSingleton, public IInitializable {
public:
    static constexpr const char* PRE_DRAW_EVENT = "PreDrawEvent";
    static constexpr const char* DRAW_EVENT = "DrawEvent";
    static constexpr const char* POST_3D_DRAW_EVENT = "Post3DDrawEvent";

    /// The capability tiers of a GPU, richest first.
    static constexpr const char* PROFILE_BASELINE_EXTENDED = "baselineExtended";
    static constexpr const char* PROFILE_BASELINE = "baseline";
    static constexpr const char* PROFILE_BASELINE_CONSTRAINED = "baselineConstrained";

    static Ref<Graphics3DManager> getInstance();
    /// Disposes the layers that are still there.
    void dispose() override;

    /// Starts drawing, with a new 3D view; `onFinished` runs on a later turn. `settings` may hold "profile" and the
    /// clear "color". Anti-aliasing is the window's affair.
    void init(const Callback<>& onFinished, const Value& settings = {}) override;
    void finishInit() override;
    /// Nothing is drawn until `init` runs again.
    void tempReleaseListener();

    GpuContext& getProxy() const;
    /// The richest profile, up to the one asked for, that the GPU meets.
    const std::string& profile() const { return mProxySettings.profile; }
    void setBackgroundColor(uint32_t color);

    const Ref<View3D>& getView3D() const { return m3DView; }
    void add3DObject(const Ref<Object3D>& container);
    void setLight(const Ref<DirectionalLight>& light);
    const Ref<LightPicker>& getLightPicker() const { return mLightPicker; }

    /// Makes, starts and enables a layer that follows the stage's size. Wait for its `Layer2D::ROOT_CREATED` to get the
    /// root. `index` is the place among the layers on that side of the 3D view; -1 is on top.
    Ref<Layer2D> addLayer2D(Layer2D::RootFactory createRoot, bool before3D = true, int index = -1);
    /// Draws a layer on top of all others; its size stays the caller's affair.
    void addExistingLayer2D(const Ref<Layer2D>& layer);
    /// Forgets a layer; disposing it is up to its owner.
    void removeLayer2D(const Ref<Layer2D>& layer);
    /// Forgets all layers; disposing them is up to their owners.
    void clearLayer2DInstances();
    const std::vector<Ref<Layer2D>>& getLayer2DInstances() const { return mLayers2D; }
    /// A disabled layer is neither advanced nor drawn.
    void enableLayer2D(const Ref<Layer2D>& layer, bool enable = true);
    bool isLayer2DEnabled(const Ref<Layer2D>& layer) const;

    /// An element of the interface that paints every pixel of its bounds, such as the paper of a screen at rest. The
    /// map's layers, the 3D view and the smoke leave out the pictures, models and puffs that lie wholly beneath it,
    /// but only in a frame that follows one in which it showed, opaque and in full, in the same place, and as long as
    /// neither it nor anything that holds it has been moved, resized, scaled, hidden or faded since: the interface
    /// lays itself out only after the map has been drawn.
    void addCover(const Ref<FXElement>& element);
    void removeCover(const FXElement& element);
    /// What the interface hides of the layers below it now, in stage pixels.
    std::vector<Rect> coveredAreas() const;
    /// The part of `window` that the covered areas leave, as far as it is a rectangle: each area that reaches across
    /// what is left, from one of its edges to the one opposite, takes that side off. The map's passes draw only there.
    static Rect uncoveredPart(const Rect& window, const std::vector<Rect>& covered);

private:
    struct ProxySettings {
        std::string profile = PROFILE_BASELINE_EXTENDED;
        uint32_t color = 0;
    };

    void initProxies();
    void onContextFailed();
    void onContextCreated();
    void initListeners();
    void finishInitialization();
    void onEnterFrame();
    void onStageResize();
    /// Those `underCovers` leave out what lies wholly beneath a cover.
    void drawLayers(const std::vector<Ref<Layer2D>>& layers, bool underCovers = false);
    /// Keeps the map's passes to what the covers leave of the screen, and returns the covered areas. They are taken
    /// once a frame, when the first of the map's layers has moved on.
    std::vector<Rect> boundMapToCovers();
    void recordCovers();
    /// Whether, with no map drawn, the covers hide every pixel of the window, so that its clear would be painted over.
    bool coversHideTheWindow() const;

    /// A cover as it was last drawn: the area it hid and the own placement and size of it and each of its holders.
    struct Cover {
        struct Holder {
            const FXElement* element;
            double x;
            double y;
            double width;
            double height;
            double scaleX;
            double scaleY;
            double alpha;
            bool visible;

            bool operator==(const Holder&) const = default;
        };
        Weak<FXElement> element;
        std::optional<Rect> area;
        Point stageSize;
        std::vector<Holder> holders;
    };
    /// The element and each of its holders, itself first, into `holders`: the frames read them twice each, so the
    /// room of the last reading is used again.
    void readHolders(const FXElement& element, std::vector<Cover::Holder>& holders) const;

    Event mPreDrawEvent{PRE_DRAW_EVENT};
    Event mDrawEvent{DRAW_EVENT};
    Event mPost3DDrawEvent{POST_3D_DRAW_EVENT};

    Callback<> mInitFinishedCB;
    ProxySettings mProxySettings;
    Ref<View3D> m3DView;
    Ref<Object3D> mLightContainer;
    Ref<LightPicker> mLightPicker;
    std::vector<Ref<Layer2D>> mPreLayers2D;
    std::vector<Ref<Layer2D>> mPostLayers2D;
    std::vector<Ref<Layer2D>> mLayers2D;
    std::vector<Ref<Layer2D>> mEnabledDic;
    std::vector<Cover> mCovers;
    /// The room of `readHolders`.
    mutable std::vector<std::pair<double, double>> mHolderSizes;
    mutable std::vector<Cover::Holder> mHoldersNow;
    /// What the covers hide of the map in the frame being drawn, once taken.
    std::optional<std::vector<Rect>> mMapCovers;
};
