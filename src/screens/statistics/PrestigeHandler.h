#pragma once

#include "base/Value.h"
#include "enums/vestrel/BalanceType.h"
#include "system/basic/RootObject.h"

#include <array>
#include <optional>

class FXElement;
class FXListBox;
class FXScreen;

/// One entry of a prestige history: what a category brought in one era.
struct DataPrestigeDTO {
    /// A `BalanceType`.
    int type = 0;
    /// 0 to 5 for the eras, 6 for the endgame.
    int era = 0;
    int amount = 0;
};

/// The answer of "Budget" "getPrestigeHistory", arranged by the six categories that the history shows.
class ScreenData {
public:
    static constexpr int CATEGORIES = 6;
    static constexpr int ERAS = 7;
    /// The category of each row.
    static constexpr std::array<int, CATEGORIES> PRESTIGE_MAP = {BalanceType::BUILDINGS,    BalanceType::TRANSPORT,
                                                                 BalanceType::ACHIEVEMENTS, BalanceType::TENDERING,
                                                                 BalanceType::FACTORIES,    BalanceType::OTHERS};
    static constexpr std::array<const char*, CATEGORIES> LABELS = {"IDS_STATION", "IDS_TRANSPORTS",  "IDS_ACHIEVEMENTS",
                                                                   "IDS_BIDS",    "IDS_INVESTMENTS", "IDS_MISC"};

    explicit ScreenData(const Value& answer);

    /// By row: the rank counted from 1, -1 where the server ranks the player nowhere, none where it says nothing.
    const std::array<std::optional<int>, CATEGORIES>& getRanks() const { return mRanks; }
    /// By era and row: the first entry of that era and category.
    const std::array<std::array<std::optional<DataPrestigeDTO>, CATEGORIES>, ERAS>& getPrestigeEras() const {
        return mEras;
    }
    /// By row: the sum over all eras.
    const std::array<std::int64_t, CATEGORIES>& getPrestigeSums() const { return mSums; }

private:
    std::array<std::optional<int>, CATEGORIES> mRanks;
    std::array<std::array<std::optional<DataPrestigeDTO>, CATEGORIES>, ERAS> mEras;
    std::array<std::int64_t, CATEGORIES> mSums{};
};

/// What the rows of a prestige history show for one choice of era. -1 stands for "-".
struct PrestigeView {
    struct Row {
        std::int64_t amount = -1;
        int rank = -1;
    };
    std::array<Row, ScreenData::CATEGORIES> rows;
    std::int64_t total = 0;
};

/// `filter` is an era from 0 to 6, or `PrestigeHandler::ALL_ERAS`.
PrestigeView prestigeView(const ScreenData& data, int filter);

/// Fills a list with the six categories of a prestige history, and the screen's total.
class PrestigeHandler final : public RootObject {
public:
    static constexpr int ALL_ERAS = 7;
    static constexpr int ENDGAME = 6;

    /// One entry of the era list.
    struct EraFilter {
        std::string label;
        int type;
    };
    /// All eras, the six eras, the endgame.
    static std::vector<EraFilter> ERA_FILTER();
    /// How many entries the era list offers in this era index: all eras, and the eras up to the current one.
    static int offeredEras(int eraIndex);
    /// The items of the era list that the world's current era offers, for a `FilterScreen`.
    static ValueList eraItems();

    /// Adds the six rows at once. `screen` has the row template "tUIContainerEra" and the total "mTextResultValue".
    PrestigeHandler(const Ref<FXScreen>& screen, const Ref<FXListBox>& list);

    void onPrestigeSuccess(const Value& answer, int filter);
    /// Fills the rows again from the kept answer.
    void populateData(int filter);

    void dispose() override;

private:
    Weak<FXScreen> mScreen;
    Ref<FXListBox> mList;
    std::vector<Ref<FXElement>> mRows;
    std::optional<ScreenData> mData;
};
