// An image of 8-bit RGBA pixels: a frame read back from the renderer, or a PNG file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // rows from the top, 4 bytes a pixel

    // The pixel at (x, y), y counted from the top.
    const uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
};
