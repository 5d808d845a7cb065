#pragma once

namespace tikkel {

// Whether the OS offers an app-tracking-authorisation prompt. No desktop platform does.
class ATT {
public:
    static bool IsOSReady() { return false; }
};

}  // namespace tikkel
