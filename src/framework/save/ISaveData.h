#pragma once

#include <string>

namespace tikkel {

// Something whose state the save-game manager stores: it hands over its data as JSON text and
// rebuilds itself from that text (or from "" when nothing was stored).
class ISaveData {
public:
    virtual ~ISaveData() = default;

    // The JSON text of the object to store (one JSON object).
    virtual std::string GetData() = 0;
    virtual void SetData(const std::string& data) = 0;
    virtual void OnAllDataLoaded() = 0;
    virtual void RegisterSaveData() = 0;
    virtual bool DataChanged() const = 0;
    virtual void SetDataChanged(bool value) = 0;
};

}  // namespace tikkel
