#pragma once

/// Shows the notification of that type of `SMSData`, unless the HUD has not loaded yet.
void showTrainNotice(int type);
