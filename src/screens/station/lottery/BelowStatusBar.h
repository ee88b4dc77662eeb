#pragma once

class FXElement;

/// In landscape the lottery's screens stand beside the station as side panels, and leave the HUD's status bar free.
void placeBelowStatusBar(FXElement& screen);
