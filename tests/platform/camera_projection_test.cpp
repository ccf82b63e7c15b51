// The main camera: choice of the main camera, WorldToScreenPoint and ScreenPointToRay
// agreeing with each other, and aiming at the ground through a screen point.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace {

// Places cameras by position and target and checks that points go from world to screen and back
// without loss. Most checks are round trips: a world point is projected, the screen point is
// turned into a ray or a world point again, and the result must meet the start. The last test
// sends such a ray through physics as well, so camera and collider must agree on where the ground
// is.
Camera& MakeCamera(const char* name, glm::vec3 position, glm::vec3 target) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetPosition(position);
    object.transform().LookAt(target);
    return object.AddComponent<Camera>();
}

// Takes away the part of the offset that runs along the ray and measures what is left. The
// direction must have length 1, and points behind the origin count as near too, so callers check
// the side separately.
float DistanceToRay(const Ray& ray, glm::vec3 p) {
    glm::vec3 toPoint = p - ray.origin;
    return glm::length(toPoint - ray.direction * glm::dot(toPoint, ray.direction));
}

TEST(Camera, MainIsTheActiveTaggedCameraElseTheFirst) {
    Engine engine;
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = MakeCamera("first", {0, 0, 0}, {0, 0, 1});
    Camera& tagged = MakeCamera("tagged", {0, 0, 0}, {0, 0, 1});
    EXPECT_EQ(Camera::main(), &first);
    tagged.gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), &tagged);
    tagged.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), &first);
}

TEST(Camera, WorldToScreenPointAndScreenPointToRayAgree) {
    Engine engine;
    Camera& camera = MakeCamera("cam", {0, 10, -10}, {0, 0, 0});
    glm::vec3 centre = camera.WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 640.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 360.0f, 1e-3f);
    // The target lies on the view axis, where depth equals distance: 10 up and 10 back give the
    // root of 200, about 14.14.
    EXPECT_NEAR(centre.z, std::sqrt(200.0f), 1e-4f);
    // +X is to the right and +Y up on screen, origin at the bottom-left.
    EXPECT_GT(camera.WorldToScreenPoint({3, 0, 0}).x, 640.0f);
    EXPECT_GT(camera.WorldToScreenPoint({0, 3, 0}).y, 360.0f);

    // The size changes after the camera was made, from wide to tall, so both directions must use
    // the current screen.
    engine.SetScreenSize(800, 1200);
    for (glm::vec3 p : {glm::vec3(4, 0, 2), glm::vec3(-7, 3, 5), glm::vec3(1, -2, -4)}) {
        glm::vec3 screen = camera.WorldToScreenPoint(p);
        Ray ray = camera.ScreenPointToRay(screen);
        EXPECT_LT(DistanceToRay(ray, p), 1e-3f);
        EXPECT_GT(glm::dot(p - ray.origin, ray.direction), 0.0f) << "in front";
        EXPECT_LT(glm::length(camera.ScreenToWorldPoint(screen) - p), 1e-3f);
    }
}

TEST(Camera, RayThroughThePointerHitsTheGroundWhereThePointIsDrawn) {
    Engine engine;
    LayerMask::SetLayerName(8, "Character");
    GameObject& ground = GameObject::Create("ground");
    ground.SetLayer(8);
    // The box is 1 high and centred at -0.5, which puts its top at height 0, where the target
    // point lies.
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().SetSize({200, 1, 200});
    Camera& camera = MakeCamera("cam", {0, 30, -25}, {0, 0, 0});
    camera.gameObject().SetTag("MainCamera");
    engine.RunFrame(0.02f);

    glm::vec3 target(12, 0, -6);
    glm::vec3 pointer = Camera::main()->WorldToScreenPoint(target);
    // Only x and y of the pointer are passed on, so the depth found by the projection cannot help
    // the ray.
    auto hit = Physics::Raycast(Camera::main()->ScreenPointToRay(glm::vec2(pointer)), Physics::kInfinity, "Character");
    ASSERT_TRUE(hit);
    EXPECT_LT(glm::length(hit->point - target), 1e-2f);
}

}  // namespace
