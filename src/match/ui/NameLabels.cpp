#include "match/ui/NameLabels.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/Utf8.h"
#include "engine/text/WorldText.h"
#include "match/LevelController.h"
#include "match/actors/CharacterManager.h"

namespace tikkel {
namespace {

constexpr float kLatinWidth = 0.56f;  // of the font size, an average letter
constexpr float kIdeographWidth = 1.0f;
constexpr float kLineHeight = 1.25f;

bool Overlap(Vector2 a, Vector2 sizeA, Vector2 b, Vector2 sizeB) {
    return std::fabs(a.x - b.x) * 2.0f < sizeA.x + sizeB.x && std::fabs(a.y - b.y) * 2.0f < sizeA.y + sizeB.y;
}

}  // namespace

Vector2 NameLabels::LabelSize(const WorldText& label) {
    const std::string clean = Utf8::Sanitize(label.text);
    float ems = 0.0f;
    for (size_t pos = 0; pos < clean.size();)
        ems += LineBreaker::IsIdeographic(Utf8::Next(clean, pos)) ? kIdeographWidth : kLatinWidth;
    const Vector2 scale = label.transform().lossyScale();
    const float width = std::min(ems * label.worldFontSize, label.boxSize.x);
    return Vector2{width * std::fabs(scale.x), label.worldFontSize * kLineHeight * std::fabs(scale.y)} +
           Vector2{kPadding, kPadding};
}

std::vector<bool> NameLabels::Arrange(const std::vector<Vector2>& centres,
                                      const std::vector<Vector2>& sizes) {
    std::vector<bool> shown(centres.size(), false);
    for (size_t i = 0; i < centres.size(); ++i) {
        bool clear = true;
        for (size_t j = 0; j < i && clear; ++j)
            if (shown[j] && Overlap(centres[i], sizes[i], centres[j], sizes[j])) clear = false;
        shown[i] = clear;
    }
    return shown;
}

void NameLabels::LateUpdate() {
    if (!LevelController::Exists()) return;
    struct Entry {
        WorldText* label;
        float priority;  // lower shows first
    };
    std::vector<Entry> entries;
    Vector2 player;
    for (const auto& character : LevelController::Instance().listCharacter)
        if (character && character->IsPlayer()) player = character->transform().position();
    for (const auto& character : LevelController::Instance().listCharacter) {
        WorldText* label = character ? character->nameDisplay.Get() : nullptr;
        if (!label || !label->enabled() || !label->gameObject().activeInHierarchy() || label->text.empty())
            continue;
        const float priority =
            character->IsPlayer() ? -1.0f : Vector2::Distance(character->transform().position(), player);
        entries.push_back({label, priority});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.priority < b.priority; });
    std::vector<Vector2> centres, sizes;
    for (const Entry& entry : entries) {
        centres.push_back(entry.label->transform().position());
        sizes.push_back(LabelSize(*entry.label));
    }
    const std::vector<bool> shown = Arrange(centres, sizes);
    const float step = kFadePerSecond * Time::deltaTime();
    for (size_t i = 0; i < entries.size(); ++i) {
        float& alpha = entries[i].label->style.color.a;
        const float target = shown[i] ? 1.0f : 0.0f;
        alpha = alpha < target ? std::min(target, alpha + step) : std::max(target, alpha - step);
    }
}

}  // namespace tikkel
