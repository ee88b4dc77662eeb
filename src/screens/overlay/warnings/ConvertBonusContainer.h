#pragma once

#include "screens/lists/TemplateRow.h"

class FXScreen;

/// One reward of a bonus, a row of the bonus dialog: its picture, headline and value. Its data is the reward record,
/// {func, parameter}.
class ConvertBonusContainer final : public TemplateRow {
public:
    /// The kind of every resource reward.
    static constexpr const char* RESOURCE_KIND = "RESSOURCE";

    /// The row is the template "tUIContainerBonus" of the screen. `kind` is the reward's function; any that holds
    /// "Resources.AddResource" is a resource.
    ConvertBonusContainer(const FXScreen& screen, const Value& reward, std::string_view kind);

    const std::string& kind() const { return mKind; }
    /// Reloads what the reward has changed, once the bonus is collected. Resources come with the server's answer.
    void handleRedeemAction();

private:
    std::string mKind;
};
