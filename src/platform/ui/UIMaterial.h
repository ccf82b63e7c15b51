// Interface images are drawn with the engine's Material (shared between the images that
// hold the same pointer). Effects (shader names) the renderer knows for images:
//   "UI/Default"    the picture (or plain rectangle) tinted by the image colour
//   "UI/HoleRect"   darkens the image everywhere but a rectangle centred at "_Center"
//                   (x, y in the canvas's local units) of half sizes "_SliderX", "_SliderY"
//   "UI/HoleCircle" the same with a circle of radius "_Slider"
#pragma once
#include "platform/render/Material.h"

using UIMaterial = Material;
