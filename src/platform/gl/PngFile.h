// Writing and reading of RGBA images as PNG files (libpng); screenshots use it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // rows from the top, 4 bytes a pixel

    // The pixel at (x, y), y counted from the top.
    const uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Writes the image; false (with `error` set) when the file cannot be written.
bool WritePng(const std::string& path, const RgbaImage& image, std::string& error);
// Reads an 8-bit RGB or RGBA PNG; false (with `error` set) when it cannot.
bool ReadPng(const std::string& path, RgbaImage& image, std::string& error);
