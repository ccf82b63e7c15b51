// Draws its object as a primitive shape or a named mesh with a material. Plain data:
// the desktop renderer reads it each frame (see RenderRegistry); headless runs ignore it.
// Primitive sizes (object space, before the transform's scale): box 1x1x1 and sphere of
// diameter 1 centred on the origin, capsule and cylinder 2 high with radius 0.5 along Y,
// cone 1 high with radius 0.5 standing on the origin, plane 10x10 in XZ facing +Y.
#pragma once
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/render/Material.h"

class RenderRegistry;

enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Cone, Plane, Mesh };

class MeshRenderer : public Component {
public:
    PrimitiveType shape() const { return shape_; }
    void SetShape(PrimitiveType shape) { shape_ = shape; }
    // The named mesh drawn when shape() is Mesh.
    const std::string& meshName() const { return meshName_; }
    void SetMesh(std::string name);

    // The material as shared with other renderers (may be null: drawn plain white).
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: the shared one is copied on first use, so changing
    // it changes this renderer alone.
    Material& material();

    void Awake() final;
    void OnDestroy() final;

private:
    friend class RenderRegistry;
    RenderRegistry* registry_ = nullptr;
    size_t registryIndex_ = 0;  // its place in the registry's list
    PrimitiveType shape_ = PrimitiveType::Box;
    std::string meshName_;
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
};
