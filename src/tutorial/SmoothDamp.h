// The critically damped spring step that eases the tutorial's highlight hole onto its
// target: it moves a value towards a target with a remembered velocity, arriving in
// about `smoothTime` seconds without overshooting, whatever the frame times are.
#pragma once

namespace guidance {

// One step of `deltaTime` seconds from `current` towards `target`; `velocity` is the
// state kept between calls (start it at 0). A zero step returns `current` unchanged.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

// Equal within about one millionth of the larger magnitude: a hole that has settled.
bool NearlyEqual(float a, float b);

}  // namespace guidance
