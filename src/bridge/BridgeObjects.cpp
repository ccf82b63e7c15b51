/*
 * Puts each bridge on a root object of its own, so that host callbacks reach it by name.
 */
#include "bridge/BridgeObjects.h"

#include "bridge/BridgeNames.h"
#include "bridge/IosData.h"
#include "bridge/UIData.h"
#include "platform/GameObject.h"

void CreateBridgeObjects() {
    GameObject::Create(kIosDataObjectName).AddComponent<IosData>();
    GameObject::Create(kUIDataObjectName).AddComponent<UIData>();
}
