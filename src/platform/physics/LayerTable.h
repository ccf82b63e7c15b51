// The 32 layer names of one physics world and which layers collide with which.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class LayerTable {
public:
    static constexpr int kCount = 32;
    LayerTable();

    // -1 when no layer has this name.
    int Find(std::string_view name) const;
    const std::string& Name(int layer) const { return names_[Index(layer)]; }
    void SetName(int layer, std::string name) { names_[Index(layer)] = std::move(name); }
    static bool IsValid(int layer) { return layer >= 0 && layer < kCount; }

    bool Collide(int layerA, int layerB) const { return (masks_[Index(layerA)] >> Index(layerB)) & 1u; }
    // The layers (bit i for layer i) that collide with `layer`.
    uint32_t MaskOf(int layer) const { return masks_[Index(layer)]; }
    void SetCollide(int layerA, int layerB, bool collide);
    // Changes whenever which layers collide may have changed.
    uint32_t version() const { return version_; }

private:
    // Objects may carry any int as a layer; out-of-range values count as layer 0.
    static int Index(int layer) { return IsValid(layer) ? layer : 0; }
    std::array<std::string, kCount> names_;
    std::array<uint32_t, kCount> masks_;
    uint32_t version_ = 0;
};
