// A script comes from the command line: any bytes must either build a runner or be refused with a
// reason, and never crash or overflow the stack however deep they nest.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/automation/ScriptRunner.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiAutomation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tikkel;
    static const bool registered = [] {
        ScriptRunner::RegisterBuiltInSteps();
        RenderSystem::RegisterScriptSteps();
        Input::RegisterScriptSteps();
        UiAutomation::RegisterScriptSteps();
        return true;
    }();
    (void)registered;
    std::string error;
    const auto runner = ScriptRunner::FromJson(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!runner && error.empty()) std::abort();
    return 0;
}
