/*
 * Holds the one installed haptic backend; the slot starts with the logging one and null is
 * replaced by it, so Current has an object to return.
 */
#include "framework/haptics/HapticBackend.h"

#include "framework/haptics/LoggingHapticBackend.h"

namespace tikkel {
namespace {

std::unique_ptr<HapticBackend>& Installed() {
    static std::unique_ptr<HapticBackend> backend = std::make_unique<LoggingHapticBackend>();
    return backend;
}

}  // namespace

HapticBackend& HapticBackend::Current() {
    return *Installed();
}

// The previous backend is destroyed here, so references from Current must not be kept across this
// call.
void HapticBackend::Install(std::unique_ptr<HapticBackend> backend) {
    Installed() = backend ? std::move(backend) : std::make_unique<LoggingHapticBackend>();
}

}  // namespace tikkel
