// Content helper for the scene builders: the two bridge objects, under the names the
// host application calls back. Every scene may create them; only the first pair stays.
#pragma once

class GameObject;

// Creates the root objects "IosData" (with IosData) and "UIData" (with UIData).
void CreateBridgeObjects();
