// Names of the scene objects that carry the advertising bridges: the host application
// addresses its callbacks to them ("IosData" receives "Call", "UIData" "SwitchPay").
#pragma once

inline constexpr const char* kIosDataObjectName = "IosData";
inline constexpr const char* kUIDataObjectName = "UIData";
