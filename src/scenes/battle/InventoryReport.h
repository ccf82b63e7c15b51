// The headless report's view of the turret inventory and the interface: every turret
// object under the bootstrap's `Gun` with where its card lies and what it did in this
// battle, and the open panel.
#pragma once

class Engine;

// Adds the report fields "turrets" and "panel".
void AddInventoryReport(Engine& engine);
