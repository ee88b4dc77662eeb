#pragma once

#include "base/Callback.h"
#include "manager/association/EmblemData.h"
#include "screens/association/AssociationCrestPreview.h"
#include "screens/base/Screen.h"

#include <array>

class FilterScreen;

/// Composes a crest: a shape, a pattern and a symbol from strips of pictures, three colours and a random crest, over a
/// large preview. Save hands the crest as drawn to the caller; the caller's crest itself is never changed here.
class AssociationCrest final : public Screen {
public:
    using Saved = Callback<const EmblemData&>;

    /// `crest` in picture numbering.
    AssociationCrest(const Saved& onSave, const EmblemData& crest);
    ~AssociationCrest() override;

    void onButtonClick(FXButton& button) override;
    void onListBoxChange(FXListBox& list) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void buildRows(int layer);
    void draw(int layer, int id, std::uint32_t color);
    void showSwatches();
    void mark(int layer, int id, bool scroll);
    void pick(int layer, const Ref<FXElement>& row);
    void randomCrest();
    void openPicker(int layer);
    void onColourChosen(Event& event);
    void closePicker();
    int layerOf(const FXListBox& list) const;
    /// The layer whose list holds that button as a row, or -1.
    int layerOfRow(FXButton& button) const;
    int valueOf(int layer) const;
    void setValue(int layer, int id);

    Saved mOnSave;
    EmblemData mCrest;
    AssociationCrestPreview::Lists mLists;
    std::array<Ref<FXElement>, 3> mMarked;
    Ref<AssociationCrestPreview> mPreview;
    Ref<FilterScreen> mPicker;
    std::array<ValueList, 3> mColourItems;
};
