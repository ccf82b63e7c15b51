/*
 * Passes each enabling on to the run's IosData, or logs a warning without one.
 */
#include "bridge/ShowInsAD.h"

#include "bridge/IosData.h"
#include "platform/Debug.h"

void ShowInsAD::OnEnable() {
    if (IosData* bridge = IosData::_Instance.get())
        bridge->ShowInsAD();
    else
        Debug::LogWarning("ShowInsAD: there is no IosData to ask for an advert");
}
