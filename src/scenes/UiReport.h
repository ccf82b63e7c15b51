// The report field "ui": the upgrade levels UIManager mirrors (PTLV, CBLV, MFLV), the
// castle tier whose model is shown, and the tab of the open main menu.
#pragma once

class Engine;

void AddUiReport(Engine& engine);
