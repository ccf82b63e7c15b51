/*
 * Switches between a shared material and a private copy, and keeps the renderer registered from
 * Awake to OnDestroy.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/RenderRegistry.h"

void MeshRenderer::SetMesh(std::string name) {
    meshName_ = std::move(name);
    shape_ = PrimitiveType::Mesh;
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    // Makes the next material() call copy again, so edits there never reach the shared one.
    ownsMaterial_ = false;
}

Material& MeshRenderer::material() {
    if (!ownsMaterial_) {
        material_ = std::make_shared<Material>(material_ ? *material_ : Material());
        ownsMaterial_ = true;
    }
    return *material_;
}

void MeshRenderer::Awake() {
    registry_ = &RenderRegistry::Current();
    registry_->Add(*this);
}

void MeshRenderer::OnDestroy() {
    if (registry_) registry_->Remove(*this);
}
