#include "framework/ui/SaveProblemNotice.h"

#include "framework/save/SaveGameManager.h"
#include "framework/ui/ToastMgr.h"

namespace tikkel {

void SaveProblemNotice::Update() {
    const SaveGameManager& saves = SaveGameManager::I();
    if (saves.saveProblemCount() == told_ || !ToastMgr::Exists()) return;
    told_ = saves.saveProblemCount();
    // A problem that went away before it could be shown needs no word.
    if (!saves.saveProblem().empty()) ToastMgr::Instance().Show(Message(saves.saveProblem()), kHoldSeconds);
}

}  // namespace tikkel
