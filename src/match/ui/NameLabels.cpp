/*
 * Decides each frame which names and speech bubbles have room, and fades them towards that state.
 * LateUpdate collects both kinds as entries holding a pointer to their alpha, sorts them by
 * priority and passes their boxes to Arrange, whose answers come back in the same order. The alpha
 * is also the only memory between frames: it tells the next ranking what was showing.
 */
#include "match/ui/NameLabels.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/Utf8.h"
#include "engine/text/WorldText.h"
#include "match/LevelController.h"
#include "match/actors/CharacterAI.h"
#include "match/actors/CharacterManager.h"

namespace tikkel {
namespace {

constexpr float kLatinWidth = 0.56f;  // of the font size, an average letter
constexpr float kIdeographWidth = 1.0f;
constexpr float kLineHeight = 1.25f;
// Must exceed any distance in the level. Bubbles start at twice this value, which puts them behind
// even the hidden names.
constexpr float kHiddenAfter = 1e6f;
constexpr Vector2 kBubbleSize{
    1.1f,
    1.05f};  // the bubble rig's cloud, from its foot up  // ranks every hidden label after every shown one

// Takes centres and full sizes, so the doubled distance is compared with the summed sizes; boxes
// that only touch do not overlap.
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
    // Text wider than its box counts as the box's width, and the height is that of one line. Three
    // Latin letters at font size 0.5 and scale 1 take 1.68 ems, or 0.84 units, and 0.99 with the
    // padding.
    const float width = std::min(ems * label.worldFontSize, label.boxSize.x);
    return Vector2{width * std::fabs(scale.x), label.worldFontSize * kLineHeight * std::fabs(scale.y)} +
           Vector2{kPadding, kPadding};
}

std::vector<bool> NameLabels::Arrange(const std::vector<Vector2>& centres,
                                      const std::vector<Vector2>& sizes) {
    std::vector<bool> shown(centres.size(), false);
    for (size_t i = 0; i < centres.size(); ++i) {
        bool clear = true;
        // Hidden labels block nothing: of three labels 1 wide at x = 0, 0.8 and 1.6 on one line,
        // the second hides and the third still shows.
        for (size_t j = 0; j < i && clear; ++j)
            if (shown[j] && Overlap(centres[i], sizes[i], centres[j], sizes[j])) clear = false;
        shown[i] = clear;
    }
    return shown;
}

void NameLabels::LateUpdate() {
    if (!LevelController::Exists()) return;
    // A name or a bot's speech bubble, with the alpha that fades it.
    struct Entry {
        float* alpha;
        Vector2 centre;
        Vector2 size;
        float priority;  // lower shows first
    };
    std::vector<Entry> entries;
    const auto& characters = LevelController::Instance().listCharacter;
    Vector2 player;
    for (const auto& character : characters)
        if (character && character->IsPlayer()) player = character->transform().position();
    // The player's first; then those already showing, so that a crowd on the move does not flicker;
    // then by distance from the player. Every name comes before every bubble.
    const auto rank = [&](const CharacterManager& character, float alpha, float kind) {
        // Below any distance, so the player's name sorts first and Arrange finds nothing in its
        // way.
        if (character.IsPlayer() && kind == 0.0f) return -1.0f;
        const float distance = Vector2::Distance(character.transform().position(), player);
        // Half faded is the dividing line: a label at alpha 0.5 or more still ranks as showing.
        return kind + (alpha >= 0.5f ? distance : kHiddenAfter + distance);
    };
    for (const auto& character : characters) {
        WorldText* label = character ? character->nameDisplay.Get() : nullptr;
        // A label skipped here takes no room, and its alpha is left as it stands.
        if (!label || !label->enabled() || !label->gameObject().activeInHierarchy() || label->text.empty())
            continue;
        entries.push_back({&label->style.color.a, label->transform().position(), LabelSize(*label),
                           rank(*character, label->style.color.a, 0.0f)});
    }
    for (const auto& character : characters) {
        const auto* bot = dynamic_cast<const CharacterAI*>(character.Get());
        SkeletonAnimation* bubble = bot ? bot->textSkeleton.Get() : nullptr;
        if (!bubble || !bubble->valid() || bot->bubbleName == CharacterAI::idleName ||
            !bubble->gameObject().activeInHierarchy())
            continue;
        float& alpha = bubble->skeleton()->color.a;
        // The bubble's position is its foot, so the centre of its box lies half its height above.
        entries.push_back({&alpha, bubble->transform().position() + Vector2{0.0f, kBubbleSize.y * 0.5f},
                           kBubbleSize, rank(*character, alpha, 2.0f * kHiddenAfter)});
    }
    // Arrange needs the highest priority first; equal priorities keep their collected order, so
    // ties do not swap from frame to frame.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.priority < b.priority; });
    std::vector<Vector2> centres, sizes;
    for (const Entry& entry : entries) {
        centres.push_back(entry.centre);
        sizes.push_back(entry.size);
    }
    const std::vector<bool> shown = Arrange(centres, sizes);
    const float step = kFadePerSecond * Time::deltaTime();
    for (size_t i = 0; i < entries.size(); ++i) {
        float& alpha = *entries[i].alpha;
        const float target = shown[i] ? 1.0f : 0.0f;
        // Stops exactly at the target, whatever the frame time. At 60 frames a second the step is
        // 0.1, so a full fade takes about ten frames.
        alpha = alpha < target ? std::min(target, alpha + step) : std::max(target, alpha - step);
    }
}

}  // namespace tikkel
