/*
 * Converts between RGBA images in memory and PNG files through libpng's simplified API, reporting
 * failure by a false result and a message that includes the path.
 */
#include "platform/gl/PngFile.h"

#include <cstring>

#include <png.h>

bool WritePng(const std::string& path, const RgbaImage& image, std::string& error) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // A stride of 0 means tightly packed rows. libpng is not told the buffer's length, so pixels
    // must hold width * height * 4 bytes.
    if (png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), 0, nullptr)) return true;
    error = "cannot write '" + path + "': " + png.message;
    return false;
}

bool ReadPng(const std::string& path, RgbaImage& image, std::string& error) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) {
        error = "cannot read '" + path + "': " + png.message;
        return false;
    }
    // Asking for RGBA makes libpng convert other layouts. It must be set before PNG_IMAGE_SIZE,
    // which depends on it: 3 by 2 pixels need 24 bytes.
    png.format = PNG_FORMAT_RGBA;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels.assign(PNG_IMAGE_SIZE(png), 0);
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        error = "cannot decode '" + path + "': " + png.message;
        png_image_free(&png);
        return false;
    }
    return true;
}
