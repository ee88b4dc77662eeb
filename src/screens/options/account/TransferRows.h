#pragma once

class FXListBox;
class FXScreen;

/// The two rows that both gold screens show: the gold, and the premium time that goes with it.
namespace TransferRows {

void add(const FXScreen& screen, FXListBox& list, int gold, int premiumSeconds);

} // namespace TransferRows
