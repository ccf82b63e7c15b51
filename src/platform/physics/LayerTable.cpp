/*
 * Keeps the layer names and a symmetric collision matrix with one 32-bit row per layer, all bits
 * set at first.
 */
#include "platform/physics/LayerTable.h"

LayerTable::LayerTable() {
    names_[0] = "Default";
    names_[1] = "TransparentFX";
    names_[2] = "Ignore Raycast";
    names_[4] = "Water";
    names_[5] = "UI";
    masks_.fill(~0u);
}

int LayerTable::Find(std::string_view name) const {
    // Unnamed layers hold empty strings, so an empty name would otherwise match one of them.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (names_[i] == name) return i;
    return -1;
}

void LayerTable::SetCollide(int layerA, int layerB, bool collide) {
    int a = Index(layerA), b = Index(layerB);
    ++version_;
    if (collide) {
        masks_[a] |= 1u << b;
        masks_[b] |= 1u << a;
    } else {
        masks_[a] &= ~(1u << b);
        masks_[b] &= ~(1u << a);
    }
}
