/*
 * Keeps the enemies inside the trigger volume in a list and recolours the whole list on each entry
 * and exit.
 */
#include "spells/Test2.h"

#include "battle/GameManager.h"
#include "names/Tags.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace {

constexpr int kModelChild = 1;

// The shared material of the model in the enemy's second child or below; null if none.
Material* ModelMaterial(const GameObject& enemy) {
    const Transform& t = enemy.transform();
    // The second child exists only from a count of 2 up; with 0 or 1 the enemy is left untinted.
    if (t.childCount() <= kModelChild) return nullptr;
    MeshRenderer* model = t.GetChild(kModelChild).gameObject().GetComponentInChildren<MeshRenderer>(true);
    return model ? model->sharedMaterial().get() : nullptr;
}

}  // namespace

void Test2::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag(tags::enemy::kIdle)) return;
    GameManager::DebugLog("OnTriggerEnterEnemy");
    enemys.emplace_back(&other.gameObject());
    TintAll(Colors::kRed);
}

void Test2::OnTriggerExit(Collider& other) {
    if (!other.gameObject().CompareTag(tags::enemy::kIdle)) return;
    // Tinting comes before the erase, so the leaving enemy is still listed and turns white too.
    TintAll(Colors::kWhite);
    // Every entry of this object goes, duplicates included.
    std::erase(enemys, ObjectRef(&other.gameObject()));
}

void Test2::TintAll(glm::vec4 color) const {
    // Entries whose object is gone stay listed and are passed over.
    for (const ObjectRef& enemy : enemys)
        if (GameObject* live = enemy.get())
            if (Material* material = ModelMaterial(*live)) material->SetColor(color);
}
