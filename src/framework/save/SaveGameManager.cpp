/*
 * Moves provider state between memory and two scrambled files. Saving gathers the texts of a set
 * into one dictionary, scrambles it and writes it, optionally after turning the old main file into
 * the backup. Loading tries the main file and then the backup until one parses and the providers
 * accept it. Only registered providers take part, so registration must come before Save or Load,
 * and the pointers must stay valid until they are unregistered.
 */
#include "framework/save/SaveGameManager.h"

#include <optional>
#include <system_error>

#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"
#include "framework/save/Base64.h"
#include "framework/save/LoadGameDictionary.h"
#include "framework/save/SimpleEncrypt.h"

namespace tikkel {
namespace {

namespace fs = std::filesystem;

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

// Reads and unscrambles one file; nothing when it is missing or cannot be read.
std::optional<std::string> ReadScrambled(const fs::path& path) {
    // A missing file is normal on a first run, so it is sorted out here and not logged as an
    // error.
    if (!Exists(path)) return std::nullopt;
    auto bytes = FileSystem::ReadFile(path);
    if (!bytes) {
        Log::Error("Cannot read save file " + path.string());
        return std::nullopt;
    }
    SimpleEncrypt(*bytes);
    return bytes;
}

// An unreadable save is moved out of the way instead of being overwritten (or rotated over a good
// backup by the next save), so it can still be rescued.
void KeepAside(const fs::path& path) {
    if (const auto aside = FileSystem::MoveAside(path))
        Log::Warning("The save " + path.string() + " could not be read; it was kept as " + aside->string());
}

}  // namespace

fs::path SaveGameManager::SaveDirectory() {
    return FileSystem::DataDirectory();
}

// Searches both sets, because the caller does not say where the provider was registered.
void SaveGameManager::UnregisterData(const ISaveData* data) {
    mMandatory.Remove(data);
    mOptional.Remove(data);
}

void SaveGameManager::Save(bool mandatory, bool optional, bool hasBackup) {
    if (mandatory) SaveSet(mMandatory, MANDATORY_SAVE_NAME, hasBackup);
    if (optional) SaveSet(mOptional, OPTIONAL_SAVE_NAME, hasBackup);
}

void SaveGameManager::SaveSet(SaveGameDictionary& set, const std::string& fileName, bool hasBackup) {
    bool changed = false;
    // One changed provider rewrites the whole set, since the file holds all its entries. With none
    // changed, neither the main file nor the backup is touched.
    for (const auto& [key, provider] : set.entries()) changed = changed || provider->DataChanged();
    if (!changed) return;
    LoadGameDictionary dictionary;
    for (const auto& [key, provider] : set.entries()) {
        dictionary.entries.emplace_back(key, provider->GetData());
        provider->SetDataChanged(false);
    }
    SaveToFile(fileName, dictionary.ToJson(), hasBackup);
}

bool SaveGameManager::SaveToFile(const std::string& fileName, std::string data, bool hasBackup) {
    const fs::path main = MainPath(fileName);
    if (hasBackup && Exists(main)) {
        // Renaming over the backup replaces it in one step, so a complete save always exists.
        std::error_code ec;
        fs::rename(main, BackupPath(fileName), ec);
        // Stops before the write, so a main file that could not become the backup is not
        // overwritten.
        if (ec) {
            Log::Error("Cannot keep the backup of " + main.string() + ": " + ec.message());
            return NoteSaveOutcome(ec.message());
        }
    }
    SimpleEncrypt(data);
    // Written beside the file, flushed and renamed into place: never a half-written save.
    std::string problem;
    if (!FileSystem::WriteFileAtomic(main, data, &problem)) {
        Log::Error("Cannot write save file " + main.string());
        // The fallback text matters: an empty problem would be recorded as a successful save.
        return NoteSaveOutcome(problem.empty() ? "the file cannot be written" : problem);
    }
    return NoteSaveOutcome({});
}

bool SaveGameManager::NoteSaveOutcome(std::string problem) {
    // Counts changes of reason, not failures: "disk full" twice adds 1, but "disk full", a success
    // and "disk full" again add 2, because the success clears the stored reason.
    if (!problem.empty() && problem != saveProblem_) ++saveProblemCount_;
    saveProblem_ = std::move(problem);
    return saveProblem_.empty();
}

// Uses the backup only when the main file is missing or unreadable; the text is not parsed here.
// On false, data keeps its old value.
bool SaveGameManager::LoadFromFile(const std::string& fileName, std::string& data, bool) {
    auto bytes = ReadScrambled(MainPath(fileName));
    if (!bytes) bytes = ReadScrambled(BackupPath(fileName));
    if (!bytes) return false;
    data = std::move(*bytes);
    return true;
}

void SaveGameManager::Load(bool mandatory, bool optional, bool notification) {
    if (mandatory) LoadSet(mMandatory, MANDATORY_SAVE_NAME);
    if (optional) LoadSet(mOptional, OPTIONAL_SAVE_NAME);
    if (!notification) return;
    // The callbacks wait until every requested set is loaded, so a provider can use data that
    // another one has just received.
    if (mandatory)
        for (const auto& [key, provider] : mMandatory.entries()) provider->OnAllDataLoaded();
    if (optional)
        for (const auto& [key, provider] : mOptional.entries()) provider->OnAllDataLoaded();
}

void SaveGameManager::LoadSet(const SaveGameDictionary& set, const std::string& fileName) {
    // The main file, else the backup; a file that does not read as a save, or that a provider refuses,
    // counts as missing.
    for (const fs::path& path : {MainPath(fileName), BackupPath(fileName)}) {
        const auto text = ReadScrambled(path);
        // A file that yields no text stays where it is; only one whose contents were refused is
        // moved aside.
        if (!text) continue;
        if (const auto dictionary = LoadGameDictionary::Parse(*text);
            dictionary && HandOut(set, &*dictionary))
            return;
        KeepAside(path);
    }
    // Also resets providers that took text from a rejected file before another provider refused
    // it.
    HandOut(set, nullptr);
}

bool SaveGameManager::HandOut(const SaveGameDictionary& set, const LoadGameDictionary* dictionary) {
    for (const auto& [key, provider] : set.entries()) {
        const std::string* value = dictionary ? dictionary->Find(key) : nullptr;
        // Stops at the first refusal, when earlier providers already hold the new text, so the
        // caller must follow a false with another full pass.
        if (!provider->SetData(value ? *value : std::string())) return false;
    }
    return true;
}

std::string SaveGameManager::StringToEncryptBase64(const std::string& text) {
    std::string bytes = text;
    // Scrambled bytes can take any value, including zero, so Base64 comes second to make them
    // plain text.
    SimpleEncrypt(bytes);
    return Base64Encode(bytes);
}

std::string SaveGameManager::EncryptBase64ToString(const std::string& text) {
    auto bytes = Base64Decode(text);
    if (!bytes) {
        Log::Error("EncryptBase64ToString: the text is not Base64");
        return {};
    }
    SimpleEncrypt(*bytes);
    return *bytes;
}

bool SaveGameManager::DeleteSave(const std::string& fileName) {
    for (const fs::path& path : {MainPath(fileName), BackupPath(fileName)}) {
        std::error_code ec;
        // Removing a missing file sets no error, so deleting a save that does not exist succeeds.
        fs::remove(path, ec);
        if (ec) {
            Log::Error("Cannot delete save file " + path.string() + ": " + ec.message());
            return false;
        }
    }
    return true;
}

void SaveGameManager::DeleteAll() {
    DeleteSave(MANDATORY_SAVE_NAME);
    DeleteSave(OPTIONAL_SAVE_NAME);
    // Registrations go too: a later Save writes nothing until providers register again.
    mMandatory.Clear();
    mOptional.Clear();
}

}  // namespace tikkel
