// Shows a whole-number damage number over its own object (an event of a scene may
// call it); the last one created is the instance.
#pragma once
#include <glm/glm.hpp>

#include "common/SceneInstance.h"
#include "names/Messages.h"
#include "platform/Component.h"
#include "platform/Message.h"
#include "platform/Ref.h"
#include "platform/Template.h"

class ShutHurt : public Component {
public:
    TemplateRef prefabs;
    glm::vec3 offset{0.0f};
    ObjectRef canvasTransform;
    static inline SceneInstance<ShutHurt> _Instance;

    void Awake() override;
    // Shows -id over this object while the battlefield has the player's attention.
    void HurtText(int id);

    MESSAGE_HANDLERS(ON_NAMED_MESSAGE(messages::damage_number, ShutHurt, HurtText))
};
