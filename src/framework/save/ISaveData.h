#pragma once

#include <string>

namespace tikkel {

// Something whose state the save-game manager stores: it hands over its data as JSON text and
// rebuilds itself from that text (or from "" when nothing was stored). A text it cannot use is
// refused, so that the manager keeps that file aside and tries the backup.
class ISaveData {
public:
    virtual ~ISaveData() = default;

    // The JSON text of the object to store (one JSON object).
    virtual std::string GetData() = 0;
    // False when the text is damaged; the provider is then left as a fresh one. "" is always taken.
    virtual bool SetData(const std::string& data) = 0;
    virtual void OnAllDataLoaded() = 0;
    virtual void RegisterSaveData() = 0;
    virtual bool DataChanged() const = 0;
    virtual void SetDataChanged(bool value) = 0;
};

}  // namespace tikkel
