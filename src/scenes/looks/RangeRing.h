// The ring on the ground that shows how far a turret reaches. It sits on a child of the
// turret (named "RangeRing") that is inactive until the selection panel shows it; while
// shown it lies on the battlefield's ground under the turret, whatever height the
// turret stands at, and follows the radius of the turret's range volume, which grows
// with every upgrade. Looks only: the turret never reads it.
#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class RangeRing : public Component {
public:
    // The outline (a ring of segments, see SegmentRing.h) and the faint disc inside it,
    // both children of this object.
    ObjectRef line;
    ObjectRef area;
    // While above 0 the ring shows this radius instead of the range's: the information
    // panel's preview of the next level's range.
    float previewRadius = 0.0f;

    void OnEnable() override { Follow(); }
    void LateUpdate() override { Follow(); }

private:
    void Follow();
    void LayOut(float radius);
    float laidRadius_ = -1.0f;
};
