// Draws the game's desktop icon, a castle gate under a pennant, with the game's own
// picture shapes, and writes it as PNG files laid out like an icon theme:
//   draw_icon [--maskable] OUT_DIR SIZE...  ->  OUT_DIR/<SIZE>x<SIZE>/apps/gatehold.png
// Each size is rasterised afresh from the shapes, so small icons stay sharp. A maskable
// icon is the one a phone's home screen crops to its own shape (circle, squircle...): the
// sky fills the whole square and the gate keeps inside the middle circle every crop leaves.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/gl/PngFile.h"
#include "platform/ui/Picture.h"

namespace {

constexpr glm::vec4 kSky{0.14f, 0.25f, 0.38f, 1.0f};
constexpr glm::vec4 kStone{0.80f, 0.74f, 0.62f, 1.0f};
constexpr glm::vec4 kShadowStone{0.64f, 0.58f, 0.48f, 1.0f};
constexpr glm::vec4 kGateway{0.16f, 0.11f, 0.08f, 1.0f};
constexpr glm::vec4 kGold{0.96f, 0.76f, 0.26f, 1.0f};
constexpr glm::vec4 kPennant{0.86f, 0.22f, 0.18f, 1.0f};

// The icon on a canvas one unit wide; Scaled() blows it up to pixels.
std::vector<PictureShape> UnitShapes() {
    std::vector<PictureShape> s;
    auto block = [&s](float x0, float y0, float x1, float y1, glm::vec4 color) {
        s.push_back(PictureShape::RoundedRect({x0, y0}, {x1, y1}, 0.0f, color));
    };
    s.push_back(PictureShape::RoundedRect({0.03f, 0.03f}, {0.97f, 0.97f}, 0.18f, kSky));
    block(0.20f, 0.12f, 0.80f, 0.60f, kStone);  // the wall between the towers
    for (float x : {0.38f, 0.47f, 0.56f}) block(x, 0.60f, x + 0.06f, 0.67f, kStone);
    for (float left : {0.12f, 0.66f}) {
        block(left, 0.12f, left + 0.22f, 0.74f, kShadowStone);
        for (float x : {left, left + 0.08f, left + 0.16f}) block(x, 0.74f, x + 0.06f, 0.82f, kShadowStone);
        s.push_back(PictureShape::RoundedRect({left + 0.08f, 0.48f}, {left + 0.14f, 0.60f}, 0.03f, kGateway));
    }
    // The gate: an arch over the doorway, barred by a golden portcullis.
    block(0.39f, 0.12f, 0.61f, 0.38f, kGateway);
    s.push_back(PictureShape::Circle({0.50f, 0.38f}, 0.11f, kGateway));
    for (float x : {0.44f, 0.50f, 0.56f}) s.push_back(PictureShape::Line({x, 0.14f}, {x, 0.46f}, 0.025f, kGold));
    s.push_back(PictureShape::Line({0.41f, 0.30f}, {0.59f, 0.30f}, 0.025f, kGold));
    s.push_back(PictureShape::Line({0.41f, 0.20f}, {0.59f, 0.20f}, 0.025f, kGold));
    // A pennant on the left tower.
    s.push_back(PictureShape::Line({0.23f, 0.82f}, {0.23f, 0.94f}, 0.02f, kGold));
    s.push_back(PictureShape::Polygon({{0.24f, 0.94f}, {0.36f, 0.905f}, {0.24f, 0.87f}}, kPennant));
    return s;
}

// The shape scaled by `scale` about the origin, then moved by `offset`.
PictureShape Placed(PictureShape shape, float scale, glm::vec2 offset = glm::vec2{0.0f}) {
    shape.min = shape.min * scale + offset;
    shape.max = shape.max * scale + offset;
    shape.center = shape.center * scale + offset;
    shape.radius *= scale;
    shape.thickness *= scale;
    shape.width *= scale;
    for (auto& p : shape.points) p = p * scale + offset;
    return shape;
}

// The crops of a maskable icon all keep the circle of 0.4 of its side around the middle;
// shrunk by this much about the middle, the gate and its pennant stay inside it.
constexpr float kMaskableShrink = 0.66f;

std::vector<PictureShape> MaskableUnitShapes() {
    std::vector<PictureShape> s{PictureShape::RoundedRect({0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, kSky)};
    const std::vector<PictureShape> plain = UnitShapes();
    const glm::vec2 middle{0.5f};
    for (auto shape = plain.begin() + 1; shape != plain.end(); ++shape)  // past its own sky
        s.push_back(Placed(*shape, kMaskableShrink, middle * (1.0f - kMaskableShrink)));
    return s;
}

// The picture's rows come bottom first; a PNG's top first.
RgbaImage IconImage(int size, bool maskable) {
    Picture picture{.name = "gatehold", .width = size, .height = size};
    for (const auto& shape : maskable ? MaskableUnitShapes() : UnitShapes())
        picture.shapes.push_back(Placed(shape, static_cast<float>(size)));
    std::vector<uint8_t> bottomUp = picture.Rasterize();
    RgbaImage image{.width = size, .height = size};
    const size_t row = static_cast<size_t>(size) * 4;
    for (size_t y = static_cast<size_t>(size); y-- > 0;)
        image.pixels.insert(image.pixels.end(), bottomUp.begin() + y * row, bottomUp.begin() + (y + 1) * row);
    return image;
}

bool WriteIcon(const std::filesystem::path& outDir, int size, bool maskable) {
    std::string side = std::to_string(size);
    std::filesystem::path folder = outDir / (side + "x" + side) / "apps";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::string error;
    if (WritePng((folder / "gatehold.png").string(), IconImage(size, maskable), error)) return true;
    std::fprintf(stderr, "draw_icon: %s\n", error.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const bool maskable = argc > 1 && std::string(argv[1]) == "--maskable";
    const int first = maskable ? 2 : 1;
    if (argc < first + 2) {
        std::fputs("usage: draw_icon [--maskable] OUT_DIR SIZE...\n", stderr);
        return 2;
    }
    for (int i = first + 1; i < argc; ++i) {
        int size = std::atoi(argv[i]);
        if (size <= 0 || size > 1024) {
            std::fprintf(stderr, "draw_icon: bad size '%s'\n", argv[i]);
            return 2;
        }
        if (!WriteIcon(argv[first], size, maskable)) return 1;
    }
    return 0;
}
