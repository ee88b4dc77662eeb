#pragma once

#include "screens/lists/TemplateRow.h"

class FXScreen;

/// One bonus of an invited friend: its name, and its state or the button that collects it with the amount. Its data is
/// the bonus record, {id, state, grantedBy}.
class InviteBonusContainer final : public TemplateRow {
public:
    InviteBonusContainer(const FXScreen& screen, const Value& bonus);

    std::string bonusID() const { return data()["id"].toString(); }

    /// The text that names a bonus.
    static std::string nameOf(int bonusID);
    /// What a bonus brings: prestige by the game's table, or gold.
    static int amountOf(int bonusID);
};
