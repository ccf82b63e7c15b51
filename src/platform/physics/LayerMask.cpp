/*
 * Translates between layer names and numbers through the layer table of the current engine's
 * physics world.
 */
#include "platform/physics/LayerMask.h"

#include "platform/Debug.h"
#include "platform/physics/PhysicsWorld.h"

int LayerMask::NameToLayer(std::string_view name) {
    int layer = PhysicsWorld::Current().layers().Find(name);
    if (layer < 0) Debug::LogError("Unknown layer \"" + std::string(name) + "\"");
    return layer;
}

std::string LayerMask::LayerToName(int layer) {
    // The table treats an out-of-range number as layer 0, so without this check the answer would
    // be that layer's name.
    return LayerTable::IsValid(layer) ? PhysicsWorld::Current().layers().Name(layer) : std::string();
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    // "Default" (0) and "Water" (4) give 1 | 16 = 17; repeating a name changes nothing.
    int mask = 0;
    for (std::string_view name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1 << layer;
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (!LayerTable::IsValid(layer)) {
        Debug::LogError("Layer must be 0..31 to be named, got " + std::to_string(layer));
        return;
    }
    PhysicsWorld::Current().layers().SetName(layer, std::move(name));
}
