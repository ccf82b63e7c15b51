/*
 * Builds a small scene that puts many kinds of drawing into one view: solid shapes, moving
 * walkers, particles, a health bar standing in the world, and a flat overlay with pictures, text
 * and buttons. Registering only stores a build function, which adds the named pictures and then
 * the world, the bar and the overlay. The world and the overlay take some of their positions from
 * one shared layout, so these can also be read from outside. After the build, RingWalker moves the
 * walkers frame by frame.
 */
#include "RendererTestScene.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PictureSet.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

// Walks around a ring about the castle, the way the renderer sees enemies move.
class RingWalker : public Component {
public:
    float radius = 6.0f;
    float speed = 0.4f;
    float phase = 0.0f;
    void Update() override {
        // The phase is in radians and grows with the frame's time, so the pace does not depend on
        // the frame rate.
        phase += speed * Time::deltaTime();
        transform().SetPosition({std::cos(phase) * radius, 0.0f, 2.0f + std::sin(phase) * radius});
        // The factor turns radians into degrees. The sign makes a walker face along its path: a
        // quarter of the way round it moves towards -x, and a yaw of -90 degrees turns +z to -x.
        transform().SetEulerAngles({0.0f, -phase * 57.2958f, 0.0f});
    }
};

// Position and scale are local to the parent, so a walker's body and head follow it as it moves.
GameObject& Shape(const char* name, PrimitiveType shape, glm::vec3 position, glm::vec3 scale, glm::vec4 color,
                  GameObject* parent = nullptr) {
    GameObject& object = GameObject::Create(name, parent);
    object.transform().SetLocalPosition(position);
    object.transform().SetLocalScale(scale);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetShape(shape);
    renderer.SetSharedMaterial(Material::Make("Standard", color));
    return object;
}

// Both anchors sit on one point, so `size` is the real size whatever the parent's, and `position`
// is an offset from that point.
RectTransform& Rect(GameObject& object, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    RectTransform& rect = RectTransform::Of(object);
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

// The text gets a child object of its own, stretched over the parent, so it stays centred on a
// panel or button of any size.
Text& Label(const char* name, GameObject& parent, const char* text, int size, glm::vec4 color) {
    GameObject& object = GameObject::Create(name, &parent);
    RectTransform::Of(object).StretchToFillParent();
    auto& label = object.AddComponent<Text>();
    label.text = text;
    label.fontSize = size;
    label.color = color;
    label.alignment = TextAnchor::MiddleCenter;
    return label;
}

// Images refer to these pictures by name, so "Panel" and "Coin" must match the sprite names set in
// BuildOverlay.
void AddPictures() {
    auto& set = Engine::Current().System<PictureSet>();
    Picture panel{"Panel", 96, 96, {}};
    panel.shapes.push_back(PictureShape::RoundedRect({2, 2}, {94, 94}, 18, {0.16f, 0.22f, 0.34f, 0.92f}));
    panel.shapes.push_back(PictureShape::RoundedRect({2, 2}, {94, 94}, 18, {0.95f, 0.78f, 0.35f, 1.0f}, 4));
    set.Add(panel);
    Picture coin{"Coin", 64, 64, {}};
    coin.shapes.push_back(PictureShape::Circle({32, 32}, 28, {0.98f, 0.78f, 0.2f, 1.0f}));
    coin.shapes.push_back(PictureShape::Circle({32, 32}, 20, {0.85f, 0.55f, 0.1f, 1.0f}, 4));
    set.Add(coin);
}

void BuildWorld(int walkers) {
    GameObject& camera = GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<Camera>().SetBackgroundColor({0.36f, 0.6f, 0.86f, 1.0f});
    // Placed before LookAt, which aims from where the camera stands at that moment.
    camera.transform().SetPosition({0.0f, 11.0f, -12.0f});
    camera.transform().LookAt(glm::vec3(0.0f, 0.0f, 3.0f));
    Shape("Ground", PrimitiveType::Plane, {0, 0, 5}, {4, 1, 4}, {0.42f, 0.62f, 0.3f, 1});
    const RendererTestSceneLayout& layout = RendererTestLayout();
    Shape("Castle", PrimitiveType::Box, layout.redBox, {2.5f, 1.5f, 2.5f}, {0.78f, 0.26f, 0.22f, 1});
    Shape("Tower", PrimitiveType::Cylinder, {0, 2.2f, 2}, {1.2f, 0.7f, 1.2f}, {0.85f, 0.8f, 0.7f, 1});
    Shape("Roof", PrimitiveType::Cone, {0, 2.9f, 2}, {1.6f, 1.2f, 1.6f}, {0.3f, 0.35f, 0.7f, 1});
    Shape("Rock", PrimitiveType::Sphere, {4, 0.5f, 7}, {1, 1, 1}, {0.6f, 0.6f, 0.62f, 1});
    GameObject& spawner = GameObject::Create("Spawner");
    for (int i = 0; i < walkers; ++i) {
        GameObject& walker = GameObject::Create("Enemy", &spawner);
        auto& ring = walker.AddComponent<RingWalker>();
        // The remainders spread the walkers over five radii from 4.5 to 7.7 and three speeds.
        // Walker 7, for example, gets radius 4.5 + 2 * 0.8 = 6.1 and speed 0.35 + 0.1 = 0.45.
        ring.radius = 4.5f + static_cast<float>(i % 5) * 0.8f;
        // A step of about 137.5 degrees keeps successive walkers from lining up on the same side.
        ring.phase = static_cast<float>(i) * 2.39996f;
        ring.speed = 0.35f + static_cast<float>(i % 3) * 0.1f;
        glm::vec4 color = i % 3 == 0 ? glm::vec4(0.55f, 0.3f, 0.7f, 1) : i % 3 == 1 ? glm::vec4(0.3f, 0.5f, 0.85f, 1) : glm::vec4(0.9f, 0.6f, 0.2f, 1);
        Shape("Body", PrimitiveType::Capsule, {0, 0.6f, 0}, {0.5f, 0.3f, 0.5f}, color, &walker);
        Shape("Head", PrimitiveType::Sphere, {0, 1.1f, 0}, {0.4f, 0.4f, 0.4f}, color * 1.15f, &walker);
    }
    GameObject& effect = GameObject::Create("Sparks");
    effect.transform().SetPosition({-3.0f, 1.5f, 2.0f});
    auto& sparks = effect.AddComponent<ParticleSystem>();
    sparks.main().startColor = {1.0f, 0.6f, 0.15f, 1.0f};
    sparks.main().startSize = 0.35f;
    sparks.main().startSpeed = 2.0f;
    sparks.main().startLifetime = 1.0f;
    sparks.main().duration = 1.0f;
    sparks.emission().rateOverTime = 40.0f;
}

void BuildHealthBar() {
    GameObject& bar = GameObject::Create("CastleBar");
    bar.AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
    Rect(bar, {0.5f, 0.5f}, {0, 0}, {260, 34});
    bar.transform().SetPosition({0.0f, 4.4f, 2.0f});
    // Canvas units shrink to world size here: 260x34 becomes 2.6 by 0.34.
    bar.transform().SetLocalScale(glm::vec3(0.01f));
    // Leans the bar's top away from the camera, so that its face turns up towards the raised
    // viewpoint.
    bar.transform().SetEulerAngles({42.0f, 0.0f, 0.0f});
    GameObject& back = GameObject::Create("Back", &bar);
    RectTransform::Of(back).StretchToFillParent();
    back.AddComponent<Image>().color = {0.1f, 0.1f, 0.12f, 0.85f};
    GameObject& fill = GameObject::Create("Fill", &bar);
    RectTransform::Of(fill).StretchToFillParent();
    auto& image = fill.AddComponent<Image>();
    image.color = {0.35f, 0.85f, 0.35f, 1.0f};
    image.type = ImageType::Filled;
    image.fillMethod = FillMethod::Horizontal;
    image.SetFillAmount(0.7f);
}

void BuildOverlay() {
    GameObject& canvas = GameObject::Create("Canvasui");
    canvas.AddComponent<Canvas>();
    const RendererTestSceneLayout& layout = RendererTestLayout();
    GameObject& panel = GameObject::Create("CoinPanel", &canvas);
    Rect(panel, {0, 0}, layout.labelCentre, layout.labelSize);
    panel.AddComponent<Image>().sprite = "Panel";
    Label("Coins", panel, "Coins 1280  金币", 28, {1.0f, 0.95f, 0.8f, 1.0f});
    GameObject& coin = GameObject::Create("CoinIcon", &canvas);
    Rect(coin, {0, 0}, {layout.labelCentre.x + 190.0f, layout.labelCentre.y}, {52, 52}).gameObject();
    coin.AddComponent<Image>().sprite = "Coin";
    GameObject& cooldown = GameObject::Create("Cooldown", &coin);
    RectTransform::Of(cooldown).StretchToFillParent();
    auto& sweep = cooldown.AddComponent<Image>();
    sweep.color = {0, 0, 0, 0.55f};
    sweep.type = ImageType::Filled;
    // The fill method and origin keep their defaults; only the amount is set, so the dark sweep
    // covers 35% of the coin.
    sweep.SetFillAmount(0.35f);
    for (int i = 0; i < 2; ++i) {
        GameObject& button = GameObject::Create(i == 0 ? "Buy" : "Sell", &canvas);
        // Anchored at the lower right, so offsets to the left are negative. The buttons stand 200
        // apart and are 180 wide, which leaves a gap of 20.
        Rect(button, {1, 0}, {-120.0f - 200.0f * static_cast<float>(i), 60.0f}, {180, 64});
        auto& image = button.AddComponent<Image>();
        image.sprite = "Panel";
        // Only "Buy" can be pressed, so the normal and the disabled look appear side by side.
        button.AddComponent<Button>().interactable = i == 0;
        Label("Label", button, i == 0 ? "Buy" : "Sell", 30, {1, 1, 1, 1});
    }
}

}  // namespace

const RendererTestSceneLayout& RendererTestLayout() {
    // Made on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const RendererTestSceneLayout layout;
    return layout;
}

void RegisterRendererTestScene(Engine& engine, int walkers) {
    // The count is captured by value because the build function runs after this call has returned.
    engine.scenes().Register("RendererTest", [walkers] {
        AddPictures();
        BuildWorld(walkers);
        BuildHealthBar();
        BuildOverlay();
    });
}
