#pragma once

#include "manager/association/EmblemData.h"
#include "system/basic/RootObject.h"

#include <array>
#include <cstdint>

class FXElement;
class FXLibrary;
class FXListBox;

/// Draws a crest layer by layer into an element of a screen, from the crest pictures that the screen's layout brings
/// along, and keeps the crest as drawn.
class AssociationCrestPreview final : public RootObject {
public:
    /// One layer to draw, in picture numbering.
    struct Request {
        int id = 0;
        /// `CREST_PATH`, `PATTERN_PATH` or `SYMBOL_PATH` of `AssociationCrestConfig`.
        const char* path = nullptr;
        std::uint32_t color = 0xFFFFFF;
        /// The editor's list the choice came from, if any.
        Ref<FXListBox> listbox;
        /// Design pixels; 0 keeps the picture's own size.
        double width = 0;
        double height = 0;
    };

    /// The lists of shapes, patterns and symbols, in that order.
    using Lists = std::array<Ref<FXListBox>, 3>;

    void localLib(const Ref<FXLibrary>& library) { mLibrary = library; }
    void renderTarget(const Ref<FXElement>& target) { mTarget = target; }
    void listBoxes(const Lists& lists) { mLists = lists; }

    /// Once, before the first layer is drawn.
    void createContainer();
    void renderPreview(const Request& request);
    /// The crest as last drawn, layer by layer.
    const EmblemData& emblemData() const { return mCrest; }

    void dispose() override;

private:
    Ref<FXElement> layer(const char* path) const;
    void place(const char* path, const std::string& picture, std::uint32_t tint, const Request& request);

    Ref<FXElement> mTarget;
    Ref<FXLibrary> mLibrary;
    Lists mLists;
    EmblemData mCrest;
    std::array<std::uint32_t, 3> mColors{0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
};
