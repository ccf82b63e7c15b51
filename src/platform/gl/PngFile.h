// Writing and reading of RGBA images as PNG files (libpng); screenshots use it.
#pragma once
#include <string>

#include "platform/gl/RgbaImage.h"

// Writes the image; false (with `error` set) when the file cannot be written.
bool WritePng(const std::string& path, const RgbaImage& image, std::string& error);
// Reads an 8-bit RGB or RGBA PNG; false (with `error` set) when it cannot.
bool ReadPng(const std::string& path, RgbaImage& image, std::string& error);
