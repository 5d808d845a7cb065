/*
 * Checks how a transform's local values combine with its parent's into world values, and what
 * changing the parent or the sibling order does to them.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace tikkel {
namespace {

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST(TransformTest, WorldPlacementComposesParentRotationAndScale) {
    Engine engine;
    GameObject* parent = CreateGameObject("Parent");
    parent->transform().SetLocalPosition({10, 0});
    parent->transform().SetLocalRotation(90);
    parent->transform().SetLocalScale({2, 2});
    GameObject* child = CreateGameObject("Child", parent);
    child->transform().SetLocalPosition({1, 0});
    // (1, 0) scaled by 2 is (2, 0), turned by 90 degrees is (0, 2), and moved by the parent's (10,
    // 0) is (10, 2).
    ExpectNear(child->transform().position(), {10, 2});
    EXPECT_FLOAT_EQ(child->transform().rotation(), 90);
    ExpectNear(child->transform().InverseTransformPoint({10, 2}), {0, 0});

    child->transform().SetPosition({10, 4});
    // The way back: (10, 4) less (10, 0) is (0, 4), turned back (4, 0), halved (2, 0).
    ExpectNear(child->transform().localPosition(), {2, 0});
}

TEST(TransformTest, ReparentingKeepsWorldPlacementUnlessAskedNotTo) {
    Engine engine;
    GameObject* holder = CreateGameObject("Holder");
    holder->transform().SetLocalPosition({5, 5});
    holder->transform().SetLocalScale({0.5f, 0.5f});
    GameObject* item = CreateGameObject("Item");
    item->transform().SetLocalPosition({7, 3});

    // World placement is kept, so the local values must change: position becomes ((7 - 5) / 0.5,
    // (3 - 5) / 0.5) = (4, -4) and scale 2.
    item->transform().SetParent(&holder->transform());
    ExpectNear(item->transform().position(), {7, 3});
    ExpectNear(item->transform().lossyScale(), {1, 1});

    // With false the local (4, -4) is kept instead, and the item jumps there in the world.
    item->transform().SetParent(nullptr, false);
    ExpectNear(item->transform().position(), item->transform().localPosition());
}

TEST(TransformTest, ReparentingUnderAnInactiveObjectDeactivatesInHierarchy) {
    Engine engine;
    GameObject* hidden = CreateGameObject("Hidden");
    hidden->SetActive(false);
    GameObject* item = CreateGameObject("Item");
    item->transform().SetParent(&hidden->transform());
    // Its own flag is untouched; only the state inherited from the parent is off.
    EXPECT_TRUE(item->activeSelf());
    EXPECT_FALSE(item->activeInHierarchy());
}

TEST(TransformTest, SiblingOrder) {
    Engine engine;
    GameObject* parent = CreateGameObject("Parent");
    GameObject* a = CreateGameObject("A", parent);
    GameObject* b = CreateGameObject("B", parent);
    a->transform().SetAsLastSibling();
    EXPECT_EQ(parent->transform().children(), (std::vector<GameObject*>{b, a}));
    EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
}

}  // namespace
}  // namespace tikkel
