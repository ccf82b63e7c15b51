// Services of the engine that run at fixed points of the frame (physics, animation,
// the interface's pointer events). Each is made on first use by its components and
// lives as long as the engine.
#pragma once

class GameObject;
class Component;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Before Start and Update; `scaledDt` is 0 while the time scale is 0.
    virtual void PhysicsPhase(float scaledDt) { (void)scaledDt; }
    // After every Update (and LateUpdate): animation evaluation.
    virtual void AnimationPhase(float scaledDt) { (void)scaledDt; }
    // After animation: pointer events of the interface.
    virtual void InterfacePhase() {}
    // An object stopped being active in the hierarchy (deactivated or destroyed).
    virtual void OnObjectDeactivated(GameObject& object) { (void)object; }
    // A component is about to be deleted.
    virtual void OnComponentDestroyed(Component& component) { (void)component; }
};
