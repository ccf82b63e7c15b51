// Marks a control that is held and dragged away from rather than clicked (the aimed
// spells: press the button, drag onto the field, let go there). Under the tutorial's
// mask a press on such a control takes the step at once; a clicked control takes it
// only when the press is let go on it.
#pragma once
#include "platform/Component.h"

class HeldControl : public Component {};
