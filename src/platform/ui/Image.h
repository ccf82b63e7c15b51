// A drawn picture (a named entry of the PictureSet, or a plain rectangle when no
// picture is set) tinted by its colour, optionally cut by a fill amount (the radial
// cooldown overlays, the game-over countdown) and drawn with a material.
#pragma once
#include <memory>
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/UIMaterial.h"

enum class ImageType { Simple, Filled };
// Radial fills sweep around the centre (Radial360), a corner (Radial90) or the middle
// of an edge (Radial180); Horizontal and Vertical fills cut a straight edge.
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
// Where the fill starts. Radial360 and Radial180: bottom, left, top, right.
// Radial90: bottom-left, top-left, top-right, bottom-right. Horizontal: left, right.
// Vertical: bottom, top.
enum class FillOrigin { Bottom = 0, Left = 1, Top = 2, Right = 3 };

class Image : public Graphic {
public:
    std::string sprite;          // picture name in the PictureSet; empty = plain rectangle
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;          // FillOrigin value (or Radial90 corner index)
    bool fillClockwise = true;
    std::shared_ptr<Material> material;  // null: "UI/Default"

    // Drawn part for a Filled image, 0..1 (clamped when set).
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1.0f;
};
