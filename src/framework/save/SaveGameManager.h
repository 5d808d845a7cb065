#pragma once

#include <filesystem>
#include <string>

#include "framework/save/SaveGameDictionary.h"
#include "framework/singletons/Singleton.h"

namespace tikkel {

class LoadGameDictionary;

// Stores the data of registered save providers in two scrambled files in the data folder (mandatory
// and optional set), each with a backup of the previous save. Reached as SaveGameManager::I().
class SaveGameManager : public Singleton<SaveGameManager> {
public:
    static constexpr const char* MANDATORY_SAVE_NAME = "mwovjtpamcjaytifnhyqlbprths";
    static constexpr const char* OPTIONAL_SAVE_NAME = "nalgowuthvnapqyewngoapwvz";

    SaveGameDictionary mMandatory;
    SaveGameDictionary mOptional;

    void RegisterMandatoryData(const std::string& name, ISaveData* data) { mMandatory.Set(name, data); }
    void RegisterOptionalData(const std::string& name, ISaveData* data) { mOptional.Set(name, data); }
    // Forgets a provider that is going away, so the manager never calls into it again.
    void UnregisterData(const ISaveData* data);

    // Writes each asked-for set that has a changed provider.
    void Save(bool mandatory, bool optional, bool hasBackup);
    // Hands every provider of the asked-for sets its stored text ("" when nothing readable is stored).
    void Load(bool mandatory, bool optional, bool notification);

    bool SaveToFile(const std::string& fileName, std::string data, bool hasBackup);
    // Why saves fail at the moment ("" while they work), and a count that goes up each time saves start
    // failing for a new reason: the player is told once per problem, not once per failed save.
    const std::string& saveProblem() const { return saveProblem_; }
    int saveProblemCount() const { return saveProblemCount_; }
    bool LoadFromFile(const std::string& fileName, std::string& data, bool hasBackup);

    std::string StringToEncryptBase64(const std::string& text);
    std::string EncryptBase64ToString(const std::string& text);

    bool DeleteSave(const std::string& fileName);
    void DeleteAll();

    // The save folder (the data folder), where the main file and its "_" backup live.
    static std::filesystem::path SaveDirectory();
    static std::filesystem::path MainPath(const std::string& fileName) { return SaveDirectory() / fileName; }
    static std::filesystem::path BackupPath(const std::string& fileName) {
        return SaveDirectory() / ("_" + fileName);
    }

private:
    friend class Singleton<SaveGameManager>;
    SaveGameManager() = default;

    void SaveSet(SaveGameDictionary& set, const std::string& fileName, bool hasBackup);
    bool NoteSaveOutcome(std::string problem);

    std::string saveProblem_;
    int saveProblemCount_ = 0;
    void LoadSet(const SaveGameDictionary& set, const std::string& fileName);
    // Gives every provider its stored text ("" without a dictionary); false when one refuses its text.
    static bool HandOut(const SaveGameDictionary& set, const LoadGameDictionary* dictionary);
};

}  // namespace tikkel
