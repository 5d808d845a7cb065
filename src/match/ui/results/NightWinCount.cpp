/*
 * Records a won night in analytics and in the saved record, the win event going out even when
 * there is no GameData to save into.
 */
#include "match/ui/results/NightWinCount.h"

#include "data/GameData.h"
#include "services/analytics/AnalyticEvents.h"
#include "services/analytics/TrackingManager.h"

namespace tikkel {

void CountNightWin(ModeGameType night) {
    const int index = static_cast<int>(night);
    TrackingManager* tracking = TrackingManager::Exists() ? &TrackingManager::Instance() : nullptr;
    if (tracking) tracking->TrackEvent(AnalyticEvent::WinMode(index));
    GameData* data = GameData::I();
    if (!data) return;
    NightGamePlayData& record = data->GetNightGamePlayData(night);
    record.CountWinNights += 1;
    // Read before the flag is set below; taken afterwards it would be false every time and the
    // first-win event would not be sent.
    const bool first = !record.FirstWinNights;
    record.FirstWinNights = true;
    data->SetNightGamePlayData(record);
    if (first && tracking) tracking->TrackEvent(AnalyticEvent::FirstWinMode(index));
}

}  // namespace tikkel
