#pragma once

#include "support/platform/GpuTest.h"
#include "system/UI/fxUI/FXUI.h"

/// A screen that notes what its widgets report, as "click mBtOk", "long mBtOk" or "change mRadio".
class RecordingScreen : public FXScreen {
public:
    /// What was reported since the last call.
    std::vector<std::string> takeReports() { return std::exchange(mReports, {}); }

    void onElementClick(FXElement& element) override;
    void onElementClickLong(FXElement& element) override;
    void onChangeElement(FXElement& element) override;

private:
    std::vector<std::string> mReports;
};

/// A test of the interface, with layouts written inline and real input. A design pixel starts as one stage pixel.
///
/// The pictures "Red" (40 x 20), "Frame" (100 x 60: a blue border of 20 round green), "Spin0" to "Spin2" (red, green,
/// blue) and the scratch brush are at hand.
class UiTest : public GpuTest {
protected:
    using Reports = std::vector<std::string>;

    explicit UiTest(int width = 1024, int height = 768);

    /// Puts a file where layouts, libraries and pictures are looked for.
    static void writeFile(const std::string& name, const std::string& content);
    static void writePicture(const std::string& name, const Bitmap& picture);
    /// Writes a layout that fills its parent and returns its file name.
    std::string writeLayout(const std::string& elements, const std::string& templates = "",
                            const std::string& screenAttributes = "");
    /// Loads such a layout as a screen of the root.
    Ref<RecordingScreen> open(const std::string& elements, const std::string& templates = "",
                              const std::string& screenAttributes = "");

    static Ref<FXUI> root() { return FXUI::getInstance(); }
    template <class T = FXElement> static Ref<T> element(std::string_view path) { return root()->require<T>(path); }
    static Point centerOf(std::string_view path) { return element(path)->getAbsoluteBounds().center(); }
    /// Notes the type of each such event in the returned list.
    static std::shared_ptr<Reports> listen(const Ref<EventDispatcher>& target, const std::vector<const char*>& types);

    // Each piece of input is followed by a frame.
    void press(Point point);
    void move(Point point);
    void release(Point point);
    void tap(Point point);
    void tap(std::string_view path) { tap(centerOf(path)); }
    /// Presses, moves in as many steps as there are frames, and releases.
    void drag(Point from, Point to, int frames = 10);
    void wheel(Point point, int notches);
    void pressBack();
    void waitMs(int ms);

private:
    int mLayouts = 0;
};
