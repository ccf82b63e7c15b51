// Templates: registered recipes that build a fresh object tree with its editor
// values set. Instantiate runs the recipe, places the root, then runs Awake and OnEnable.
#pragma once
#include <functional>
#include <memory>
#include "platform/SourceLocation.h"
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class Component;
class GameObject;

struct Template {
    std::string name;
    // Fills the root (already named after the template) with components and children.
    std::function<void(GameObject& root)> build;
};

// A template field of a component; empty when unset.
class TemplateRef {
public:
    TemplateRef() = default;
    TemplateRef(std::shared_ptr<const Template> t) : template_(std::move(t)) {}  // NOLINT
    static TemplateRef Make(std::string name, std::function<void(GameObject&)> build) {
        return TemplateRef(std::make_shared<const Template>(Template{std::move(name), std::move(build)}));
    }
    const Template* get() const { return template_.get(); }
    explicit operator bool() const { return template_ != nullptr; }
    const std::string& name() const;

private:
    std::shared_ptr<const Template> template_;
};

// Builds a copy of the template at a world position and rotation, under a parent if given.
GameObject& Instantiate(const TemplateRef& tmpl, glm::vec3 position, glm::quat rotation,
                        GameObject* parent = nullptr);
GameObject& Instantiate(const TemplateRef& tmpl, GameObject* parent = nullptr);
// Destruction at the end of this frame, or of the frame in which `delaySeconds` (scaled) fall due.
// The call's place is kept for the message of a handle read after the object went.
void Destroy(GameObject* object, float delaySeconds = 0.0f, SourceLocation where = SourceLocation::current());
void Destroy(Component* component, SourceLocation where = SourceLocation::current());
// Keeps a root object (and its tree) when the scene changes.
void DontDestroyOnLoad(GameObject* object);
