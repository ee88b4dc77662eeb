#pragma once

#include "system/basic/RootObject.h"

/// The two pick-one lists of the association search, towns and nationalities, shared by the job market and the
/// free-agent screen. Each entry has a "label", the "ID" that a search sends and, for some, an "extraIcon". They are
/// built on first use and released when the screen that used them closes, so the next one sees the map as it is.
class Filter final : public RootObject {
public:
    struct Town {
        std::string id;
        std::string name;
        /// The player's own tracks reach it.
        bool connected = false;
    };

    static constexpr int ALL_INDEX = 0;
    static constexpr int HOME_TOWN_INDEX = 1;

    static Ref<Filter> getInstance();
    /// Whether the lists have been asked for since the last release.
    static bool initialized();
    /// Releases the lists, if they were built.
    static void release();

    const ValueList& citiesData() const { return mCitiesData; }
    const ValueList& countriesData() const { return mCountriesData; }

    /// "All", the home town and the other towns in the order given, which is by name.
    static ValueList townList(const std::vector<Town>& towns, const std::string& homeTownID);
    /// "All" and the countries by their names.
    static ValueList countryList();

    void onCreate() override;
    void dispose() override;

private:
    ValueList mCitiesData;
    ValueList mCountriesData;
};
