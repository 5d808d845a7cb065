#pragma once

#include <memory>

#include "services/analytics/IAnalytic.h"
#include "services/backends/EventJournal.h"

namespace tikkel {

// The attribution SDK's adapter: it takes named events only; parameters and pauses are ignored.
class AttributionAnalytics : public IAnalytic {
public:
    explicit AttributionAnalytics(std::shared_ptr<EventJournal> journal) : journal_(std::move(journal)) {}

    bool InitSuccess() const override { return initSuccess_; }
    void Init(const std::vector<std::string>&) override { initSuccess_ = true; }
    void TrackEvent(std::string_view eventName) override;
    void TrackEvent(std::string_view, const AnalyticParameters&) override {}
    void ApplicationOnPause(bool) override {}

private:
    std::shared_ptr<EventJournal> journal_;
    bool initSuccess_ = false;
};

}  // namespace tikkel
