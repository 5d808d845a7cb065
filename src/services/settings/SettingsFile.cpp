/*
 * Wraps a parsed JSON object and copies its members into typed variables. Open and Parse build the
 * wrapper or return none; each Read then goes through Take, which finds the member, checks its
 * kind and range and logs a complaint. Read writes to its target only when Take returns a value,
 * so the caller's default survives a missing or bad member. The JSON tree is shared and constant,
 * so copies and sections of a file stay cheap.
 */
#include "services/settings/SettingsFile.h"

#include <cassert>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/system/FileSystem.h"
#include "engine/system/Format.h"
#include "engine/system/Log.h"

namespace tikkel {
namespace {

bool IsKind(const nlohmann::json& value, SettingsFile::Kind kind) {
    switch (kind) {
        case SettingsFile::Kind::Text:
            return value.is_string();
        case SettingsFile::Kind::Number:
            return value.is_number();
        case SettingsFile::Kind::Switch:
            return value.is_boolean();
    }
    return false;
}

}  // namespace

SettingsFile::SettingsFile(std::string name, std::shared_ptr<const nlohmann::json> object)
    : name_(std::move(name)), object_(std::move(object)) {}

std::optional<SettingsFile> SettingsFile::Open(std::string_view file, std::string_view notAnObject) {
    const auto text = FileSystem::ReadAsset(file);
    // A missing file is not reported here; the caller just gets none.
    if (!text) return std::nullopt;
    return Parse(*text, file, notAnObject);
}

std::optional<SettingsFile> SettingsFile::Parse(std::string_view text, std::string_view source,
                                                std::string_view notAnObject) {
    // With exceptions off, bad syntax yields a discarded value, which is not an object either, so
    // both failures end in the same complaint below.
    auto root = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text, nullptr, false));
    SettingsFile file(std::string(source), std::move(root));
    if (!file.object_->is_object()) {
        file.Complain(notAnObject);
        return std::nullopt;
    }
    return file;
}

std::optional<SettingsFile> SettingsFile::Section(std::string_view key) const {
    const auto it = object_->find(key);
    if (it == object_->end() || !it->is_object()) return std::nullopt;
    // Shares the whole file's ownership rather than copying the member.
    return SettingsFile(name_, std::shared_ptr<const nlohmann::json>(object_, &*it));
}

bool SettingsFile::Fits(std::string_view key, Kind kind) const {
    const auto it = object_->find(key);
    return it == object_->end() || IsKind(*it, kind);
}

void SettingsFile::Complain(std::string_view what) const {
    Log::Error(name_ + ": " + std::string(what));
}

const nlohmann::json* SettingsFile::Take(std::string_view key, Kind kind, bool (*accept)(double),
                                         std::string_view complaint) const {
    // A range check reads the value as a double, which would throw for text.
    assert(!accept || kind == Kind::Number);
    const auto it = object_->find(key);
    // Absence is normal and silent; only a present but unsuitable member is reported.
    if (it == object_->end()) return nullptr;
    // The pointer leads into the tree that object_ shares, so it must not outlive it.
    if (IsKind(*it, kind) && (!accept || accept(it->get<double>()))) return &*it;
    Complain(Format(complaint, key));
    return nullptr;
}

void SettingsFile::Read(std::string_view key, std::string& out, std::string_view complaint) const {
    if (const auto* value = Take(key, Kind::Text, nullptr, complaint)) out = value->get<std::string>();
}

void SettingsFile::Read(std::string_view key, bool& out, std::string_view complaint) const {
    if (const auto* value = Take(key, Kind::Switch, nullptr, complaint)) out = value->get<bool>();
}

template <SettingsNumber T>
void SettingsFile::Read(std::string_view key, T& out, NumberCheck check) const {
    if (const auto* value = Take(key, Kind::Number, check.accept, check.complaint)) out = value->get<T>();
}

// The template's body is visible only in this file, so a further number type needs its own line
// here or it will not link.
template void SettingsFile::Read(std::string_view, int&, NumberCheck) const;
template void SettingsFile::Read(std::string_view, float&, NumberCheck) const;
template void SettingsFile::Read(std::string_view, double&, NumberCheck) const;
template void SettingsFile::Read(std::string_view, std::size_t&, NumberCheck) const;

}  // namespace tikkel
