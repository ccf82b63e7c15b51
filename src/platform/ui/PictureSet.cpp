/*
 * Stores pictures in the order of first registration and looks them up by linear search.
 */
#include "platform/ui/PictureSet.h"

void PictureSet::Add(Picture picture) {
    ++version_;
    for (Picture& existing : pictures_)
        if (existing.name == picture.name) {
            existing = std::move(picture);
            return;
        }
    pictures_.push_back(std::move(picture));
}

// The pointer leads into pictures_, so do not keep it across an Add.
const Picture* PictureSet::Find(std::string_view name) const {
    for (const Picture& p : pictures_)
        if (p.name == name) return &p;
    return nullptr;
}
