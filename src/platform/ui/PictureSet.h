// The named pictures of the game, which the content registers at start-up and images
// refer to by name; the desktop renderer rasterises each one into a texture.
// One set per engine: Engine::Current().System<PictureSet>().
#pragma once
#include <string_view>
#include <vector>

#include "platform/EngineSystem.h"
#include "platform/ui/Picture.h"

class PictureSet : public EngineSystem {
public:
    // Adds a picture, replacing one of the same name.
    void Add(Picture picture);
    const Picture* Find(std::string_view name) const;
    const std::vector<Picture>& pictures() const { return pictures_; }
    // Grows with every Add, so a renderer can tell when to rasterise again.
    int version() const { return version_; }

private:
    std::vector<Picture> pictures_;
    int version_ = 0;
};
