// Layers by name. An object's layer (GameObject::layer) is one of 32; a layer mask has
// bit i set for layer i. Layers 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast",
// 4 "Water" and 5 "UI" are named from the start; the game names its own with SetLayerName.
// An unknown name is a logged error: NameToLayer gives -1, GetMask leaves it out (so a
// mask of unknown names hits nothing).
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

class LayerMask {
public:
    static constexpr int kLayerCount = 32;
    static int NameToLayer(std::string_view name);
    // "" for an unnamed layer.
    static std::string LayerToName(int layer);
    static int GetMask(std::initializer_list<std::string_view> names);
    // Names a layer (0..31); an empty name clears it. Out of range: logged error.
    static void SetLayerName(int layer, std::string name);
};
