#pragma once

#include <string>
#include <vector>

#include "framework/save/ISaveData.h"
#include "framework/save/SaveGameManager.h"

namespace tikkel::test {

// A save provider whose data is a given JSON text; it records what the manager handed it.
class FakeSaveData : public ISaveData {
public:
    std::string text = "{}";
    std::vector<std::string> received;
    int loadedNotices = 0;
    bool changed = false;

    std::string GetData() override { return text; }
    // Texts marked as damaged are refused, as a provider refuses a record that does not fit its types.
    std::string refused = "{\"damaged\":true}";

    bool SetData(const std::string& data) override {
        received.push_back(data);
        return data != refused;
    }
    void OnAllDataLoaded() override { ++loadedNotices; }
    void RegisterSaveData() override { SaveGameManager::I().RegisterMandatoryData("Fake", this); }
    bool DataChanged() const override { return changed; }
    void SetDataChanged(bool value) override { changed = value; }

    // Changes the data and saves it, as a provider does after each change.
    void SaveText(std::string value) {
        text = std::move(value);
        changed = true;
        SaveGameManager::I().Save(true, true, true);
    }
};

}  // namespace tikkel::test
