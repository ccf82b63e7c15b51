// The ears of the scene: put on the main camera, it moves the audio back end's listener
// with the object every frame, so spatial sounds fade with the distance to the camera.
#pragma once
#include "platform/Component.h"

class AudioListener : public Component {
public:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void MoveListener();
};
