// The report field "ui": the upgrade levels UIManager mirrors (PTLV, CBLV, MFLV), the
// castle tier whose model is shown, and the tab of the open main menu; and the field
// "energy_cap", the energy limit the stored upgrades give.
#pragma once

class Engine;

void AddUiReport(Engine& engine);
