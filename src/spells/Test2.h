// The prototype's area: a trigger volume that tints enemies red while one of them is
// inside. It recognises the tag "Enemy" only, and tints the material shared by the
// model found in each enemy's second child, so every enemy drawn with that material
// turns red, and all turn white again when any one of them leaves.
#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"

class Collider;
class Material;

class Test2 : public Component {
public:
    // Set in the scene; not used.
    std::shared_ptr<Material> Mat;
    std::vector<ObjectRef> enemys;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void TintAll(glm::vec4 color) const;
};
