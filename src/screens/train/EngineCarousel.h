#pragma once

#include "system/basic/RootObject.h"

class FXElement;
class FXImage;

/// The picture of an engine that follows a horizontal drag, while that of its neighbour, "mImgTrainNext" or
/// "mImgTrainPrev", fades in. Its owner listens to `picture` for the finished swipes.
class EngineCarousel final : public RootObject {
public:
    EngineCarousel(const FXElement& layout, std::string_view pictureName, std::string appURL);

    const Ref<FXImage>& picture() const { return mCurrent; }
    /// All three are skin ids.
    void show(int current, int next, int previous);
    void showCurrent(int skinID);

    void dispose() override;

private:
    void onCreate() override;
    void onSwyping(Event& event);
    void moveTo(double offset);

    Ref<FXImage> mCurrent;
    Ref<FXImage> mNext;
    Ref<FXImage> mPrevious;
    std::string mAppURL;
};
