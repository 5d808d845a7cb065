#include "engine/text/StringTable.h"

#include <cctype>
#include <nlohmann/json.hpp>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/system/FileSystem.h"

namespace tikkel {
namespace {

constexpr std::string_view kHole = "{0}";
constexpr size_t kMaxComposed = 512;  // composed texts kept; a screen shows far fewer at once

// A row whose texts hold "{0}" (a number, a name): what stands before and after it in each language.
struct Pattern {
    std::vector<std::pair<std::string, std::string>> parts;
};

struct Table {
    std::vector<StringTable::Language> languages;
    std::vector<std::vector<std::string>> rows;  // row → text per language, in the order of `languages`
    std::unordered_map<std::string, size_t> rowOf;
    std::vector<Pattern> patterns;
    std::unordered_map<std::string, std::string> composed;  // shown texts of the patterns, by text
    size_t chosen = 0;
    int revision = 0;
};

// No words in it: digits, spaces and ASCII signs (a count after a row's text, "(2/5)").
bool Plain(std::string_view tail) {
    for (const char c : tail)
        if (static_cast<unsigned char>(c) >= 0x80 || std::isalpha(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// The shown text a pattern, or a row followed by plain characters, makes of `text`; `text` itself when
// neither does. Kept, so a text on screen is worked out once.
const std::string& Compose(Table& table, const std::string& text) {
    const auto kept = table.composed.find(text);
    if (kept != table.composed.end()) return kept->second;
    if (table.composed.size() >= kMaxComposed) table.composed.clear();
    const auto keep = [&](std::string shown) -> const std::string& {
        return table.composed.emplace(text, std::move(shown)).first->second;
    };
    for (const Pattern& pattern : table.patterns) {
        for (const auto& [before, after] : pattern.parts) {
            if (text.size() < before.size() + after.size() || !text.starts_with(before) ||
                !text.ends_with(after))
                continue;
            const std::string hole = text.substr(before.size(), text.size() - before.size() - after.size());
            // With nothing before it ("{0}s"), the frame could be any word's ending: only a number fills it.
            if (before.empty() && !Plain(hole)) continue;
            // A hole holding a row's text (a reason, a name of a thing) is shown in the chosen language too.
            const auto row = table.rowOf.find(hole);
            const std::string& shownHole =
                row != table.rowOf.end() ? table.rows[row->second][table.chosen] : hole;
            const auto& [shownBefore, shownAfter] = pattern.parts[table.chosen];
            return keep(shownBefore + shownHole + shownAfter);
        }
    }
    for (size_t cut = text.size(); cut-- > 1 && Plain(std::string_view(text).substr(cut));) {
        const auto row = table.rowOf.find(text.substr(0, cut));
        if (row != table.rowOf.end()) return keep(table.rows[row->second][table.chosen] + text.substr(cut));
    }
    return keep(text);
}

Table& TheTable() {
    static Table table;
    return table;
}

void Report(std::vector<std::string>* errors, std::string message) {
    if (errors) errors->push_back(std::move(message));
}

}  // namespace

bool StringTable::Load(std::string_view assetPath, std::vector<std::string>* errors) {
    const std::string where(assetPath);
    const auto text = FileSystem::ReadAsset(assetPath);
    const nlohmann::json json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!json.is_object() || !json.contains("languages") || !json["languages"].is_array() ||
        !json.contains("texts") || !json["texts"].is_array()) {
        Report(errors, where + ": needs \"languages\" and \"texts\" arrays");
        return false;
    }
    Table table;
    for (const auto& language : json["languages"]) {
        if (!language.is_object() || !language.value("code", nlohmann::json()).is_string()) {
            Report(errors, where + ": a language needs a \"code\"");
            continue;
        }
        table.languages.push_back({language["code"].get<std::string>(), language.value("name", "")});
    }
    if (table.languages.empty()) {
        Report(errors, where + ": no language");
        return false;
    }
    const auto& texts = json["texts"];
    for (size_t r = 0; r < texts.size(); ++r) {
        const std::string row = where + ": text " + std::to_string(r + 1);
        std::vector<std::string> cells;
        for (const Language& language : table.languages) {
            const auto cell =
                texts[r].is_object() ? texts[r].value(language.code, nlohmann::json()) : nullptr;
            if (!cell.is_string()) break;
            cells.push_back(cell.get<std::string>());
        }
        if (cells.size() != table.languages.size()) {
            Report(errors, row + " lacks a language");
            continue;
        }
        bool clash = false;
        for (const std::string& cell : cells) {
            const auto found = table.rowOf.find(cell);
            if (found != table.rowOf.end() && table.rows[found->second] != cells) {
                Report(errors,
                       row + ": \"" + cell + "\" is already text " + std::to_string(found->second + 1));
                clash = true;
            }
        }
        if (clash) continue;
        if (cells.front().find(kHole) != std::string::npos) {
            Pattern pattern;
            for (const std::string& cell : cells) {
                const size_t hole = cell.find(kHole);
                if (hole == std::string::npos) break;
                if (cell.size() == kHole.size()) break;  // nothing around the hole: it would frame every text
                pattern.parts.emplace_back(cell.substr(0, hole), cell.substr(hole + kHole.size()));
            }
            if (pattern.parts.size() == cells.size())
                table.patterns.push_back(std::move(pattern));
            else
                Report(errors, row + ": \"{0}\" must stand in every language, with words around it");
            continue;
        }
        for (const std::string& cell : cells) table.rowOf.emplace(cell, table.rows.size());
        table.rows.push_back(std::move(cells));
    }
    Table& current = TheTable();
    const std::string chosen = current.languages.empty() ? std::string() : language();
    table.revision = current.revision + 1;
    current = std::move(table);
    if (!chosen.empty()) SetLanguage(chosen);
    return true;
}

void StringTable::Clear() {
    const int revision = TheTable().revision + 1;
    TheTable() = Table{};
    TheTable().revision = revision;
}

const std::vector<StringTable::Language>& StringTable::languages() {
    return TheTable().languages;
}

const std::string& StringTable::language() {
    static const std::string kNone;
    const Table& table = TheTable();
    return table.languages.empty() ? kNone : table.languages[table.chosen].code;
}

bool StringTable::SetLanguage(std::string_view code) {
    Table& table = TheTable();
    for (size_t i = 0; i < table.languages.size(); ++i) {
        if (table.languages[i].code != code) continue;
        if (table.chosen != i) {
            ++table.revision;
            table.composed.clear();
        }
        table.chosen = i;
        return true;
    }
    return false;
}

const std::string& StringTable::Shown(const std::string& text) {
    Table& table = TheTable();
    if (table.languages.empty() || text.empty()) return text;
    const auto found = table.rowOf.find(text);
    if (found != table.rowOf.end()) return table.rows[found->second][table.chosen];
    return Compose(table, text);
}

int StringTable::revision() {
    return TheTable().revision;
}

}  // namespace tikkel
