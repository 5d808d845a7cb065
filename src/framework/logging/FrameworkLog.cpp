/*
 * Puts messages into the shared tag pattern and passes them to the engine log at the matching
 * level, so changing kPattern changes all three.
 */
#include "framework/logging/FrameworkLog.h"

#include <string>

#include "engine/system/Format.h"
#include "engine/system/Log.h"

namespace tikkel {

void FrameworkLog::Info(std::string_view message) {
    Log::Info(Format(kPattern, std::string(message)));
}
void FrameworkLog::Warning(std::string_view message) {
    Log::Warning(Format(kPattern, std::string(message)));
}
void FrameworkLog::Error(std::string_view message) {
    Log::Error(Format(kPattern, std::string(message)));
}

}  // namespace tikkel
