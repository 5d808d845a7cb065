/*
 * Assembles a tikkel from engine components in code. MakeTikkelBody creates and places the object,
 * BuildTikkelBody fits the parts to it, and AddNameLabel adds the text child. Each call adds new
 * components and children without looking for existing ones, so a root should go through it once.
 */
#include "match/actors/TikkelBody.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/Engine.h"
#include "engine/math/Color.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingLayers.h"
#include "engine/text/WorldText.h"
#include "match/animation/CharacterAnimationController.h"
#include "match/build/DepthSorted.h"

namespace tikkel {

GameObject* MakeTikkelBody(std::string name, Vector2 at, int layer, GameObject* parent) {
    GameObject* object = CreateGameObject(std::move(name), parent);
    object->transform().SetPosition(at);
    BuildTikkelBody(*object, layer);
    return object;
}

void BuildTikkelBody(GameObject& root, int layer) {
    GameObject* object = &root;
    object->SetLayer(layer);
    object->SetTag("Player");
    auto* body = object->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0.0f);
    // Keeps collisions from turning the character over.
    body->SetFixedRotation(true);
    object->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
    object->AddComponent<SkeletonAnimation>()->LoadSkeletonData("rigs/tikkel.json");
    auto* drawn = object->AddComponent<SkeletonRenderer>();
    drawn->sortingLayer = SortingLayer::kCharacters;
    // The depth sort needs to know which renderer it orders, so the renderer is made first.
    object->AddComponent<DepthSorted>()->renderer = drawn;
    object->AddComponent<Animator>()->SetController(AnimatorController::Load("animators/character.json"));
    object->AddComponent<CharacterAnimationController>();
    // CharacterManager::FindParts looks this child and the label up by name, so both names must
    // stay as they are.
    CreateGameObject("shadow", object);
    AddNameLabel(*object);
}

WorldText& AddNameLabel(GameObject& root) {
    GameObject* label = CreateGameObject("nameDisplay", &root);
    // Two units above the root, and a child of it, so the name follows the character.
    label->transform().SetLocalPosition({0.0f, 2.0f});
    auto* text = label->AddComponent<WorldText>();
    text->worldFontSize = 0.4f;
    text->boxSize = {4.0f, 0.7f};
    text->style.align = TextAlign::Center;
    text->style.verticalAlign = TextVerticalAlign::Middle;
    text->style.color = Color::FromHex(0xfff4e0);
    text->sortingLayer = SortingLayer::kWorldOverlay;
    return *text;
}

}  // namespace tikkel
