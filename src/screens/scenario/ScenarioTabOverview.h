#pragma once

#include "screens/base/AbstractTab.h"

/// The world's way through its six eras, as one bar.
class ScenarioTabOverview final : public AbstractTab {
public:
    static constexpr int ERAS = 6;

    struct Progress {
        /// The day of the era, from 1.
        int day = 0;
        /// Of the whole game, in percent.
        int percent = 0;
    };

    ScenarioTabOverview(const Ref<Screen>& scenario, std::string layoutFile);

    /// `era` as the server sends it, `eraDays` the length of an era, `runningSince` the seconds the era has run.
    static Progress eraProgress(int era, int eraDays, int runningSince);

private:
    void onLoadComplete() override;
};
