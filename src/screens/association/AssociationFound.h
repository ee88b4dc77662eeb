#pragma once

#include "base/Callback.h"
#include "manager/association/EmblemData.h"
#include "screens/base/Screen.h"

class AssociationCrest;
class AssociationCrestPreview;
class FilterScreen;

/// The one form that founds an association and that changes the name, description, crest, home town and country of
/// the player's own. It closes once the association manager has completed the request, and only then calls back.
class AssociationFound final : public Screen {
public:
    static constexpr const char* TYPE_CITY = "City";
    static constexpr const char* TYPE_COUNTRY = "Country";
    static constexpr double SMALL_CREST = 64;

    AssociationFound(const Callback<>& onDone, bool edit);
    ~AssociationFound() override;

    /// The form's crest, in picture numbering.
    const EmblemData& crest() const { return mCrest; }
    /// Closes without calling back.
    void onClose() override;

    void onButtonClick(FXButton& button) override;
    void onTextInputChange(FXTextInput& input) override;
    void dispose() override;

private:
    enum class Request { NONE, FOUND, CHANGE };

    void onLoadComplete() override;
    void drawCrest();
    void buildCities();
    void buildCountries();
    void showCountry();
    void send(Request kind);
    void onCompleted();
    void openList(bool cities);
    void onChosen(Event& event);
    void closeList();
    void openCrestEditor();
    void onCrestSaved(const EmblemData& crest);
    void showInputs(bool shown);
    Ref<FXElement> actionButton() const;

    Callback<> mOnDone;
    bool mEdit;
    EmblemData mCrest;
    Ref<AssociationCrestPreview> mPreview;
    std::string mHomeTown;
    std::string mCountry = "0";
    Request mRequest = Request::NONE;
    ValueList mCityItems;
    ValueList mCountryItems;
    Ref<FilterScreen> mList;
    Ref<AssociationCrest> mEditor;
};
