/*
 * Holds the one installed sound backend; the slot starts with the silent one and Install replaces
 * null with it, so Current can dereference without a check.
 */
#include "framework/audio/SoundBackend.h"

#include "framework/audio/SilentSoundBackend.h"

namespace tikkel {
namespace {

std::unique_ptr<SoundBackend>& Installed() {
    static std::unique_ptr<SoundBackend> backend = std::make_unique<SilentSoundBackend>();
    return backend;
}

}  // namespace

SoundBackend& SoundBackend::Current() {
    return *Installed();
}

void SoundBackend::Install(std::unique_ptr<SoundBackend> backend) {
    Installed() = backend ? std::move(backend) : std::make_unique<SilentSoundBackend>();
}

}  // namespace tikkel
