#pragma once

#include <string>

namespace tikkel {

class DeviceInfo {
public:
    // A stable identifier of this machine (40 hex digits); <PREFIX>_DEVICE_ID overrides it.
    // Derived from the machine id through a one-way hash so the raw id never leaves the machine.
    static std::string UniqueIdentifier();
};

}  // namespace tikkel
