/*
 * Checks a pool that hands out inactive copies of prefabs and takes them back when they are
 * deactivated. Tests describe the pools with Configure() and then step a frame, in which the
 * manager warms them up; GetObject() reuses a free copy or makes a new one. Copies return by being
 * set inactive, by a timed DisableObject() or by DisableAllObject(). Made counts the copies
 * created, which tells reuse from growth.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "framework/pooling/PoolingManager.h"
#include "tests/support/LogCapture.h"

namespace tikkel {
namespace {

using test::LogCapture;

// Counts how many copies were ever made, so a test sees that released ones are reused.
struct Made : Component {
    static inline int count = 0;
    void Awake() override { ++count; }
};

class PoolingManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The counter is static, so it would carry over from the test before.
        Made::count = 0;
        PoolingManager::Reset();
        coin = &Resources::Register("Test/Coin", [](GameObject& root) { root.AddComponent<Made>(); });
        key = &Resources::Register("Test/Key", [](GameObject& root) { root.AddComponent<Made>(); });
        GameObject* holder = CreateGameObject("PoolingManager");
        // Away from the origin, so a test can see that the pool holders take the manager's
        // position.
        holder->transform().SetPosition({100, 0});
        pool = holder->AddComponent<PoolingManager>();
    }
    void TearDown() override {
        Resources::Unregister("Test/Coin");
        Resources::Unregister("Test/Key");
    }
    // Call it before the first Frame() to have the pool warmed up; configured later, the pool is
    // made on the first request. The count applies to each prefab, not to the pool.
    void Configure(NamePrefabPool kind, std::vector<const Prefab*> prefabs, int count) {
        pool->objectPoolingInfo.push_back({NamePrefabPoolName(kind), kind, std::move(prefabs), count});
    }
    void Frame() { engine.StepHeadless(); }
    ParrentPoolInfo& PoolOf(NamePrefabPool kind) {
        for (auto& p : pool->listParrentPool)
            if (p.namePool == kind) return p;
        // Throwing ends the test with a clear message, as there is no pool to return a reference
        // to.
        throw std::logic_error("no pool");
    }

    Engine engine;
    LogCapture log;
    const Prefab* coin = nullptr;
    const Prefab* key = nullptr;
    PoolingManager* pool = nullptr;
};

TEST_F(PoolingManagerTest, WarmUpMakesEveryCopyInactiveUnderANamedHolder) {
    Configure(NamePrefabPool::KeyLevel, {key, coin}, 3);
    Configure(NamePrefabPool::CoinItemIngame, {}, 5);
    Frame();

    ASSERT_EQ(pool->listParrentPool.size(), 2u);
    const ParrentPoolInfo& keys = pool->listParrentPool[0];
    EXPECT_EQ(keys.name, "KeyLevel Pool");
    ASSERT_TRUE(keys.parrentSpawnObj);
    EXPECT_EQ(keys.parrentSpawnObj->transform().parent(), &pool->transform());
    EXPECT_EQ(keys.parrentSpawnObj->transform().position(), (Vector2{100, 0}));
    // Two prefabs times three copies.
    ASSERT_EQ(keys.listObjectPool.size(), 6u);
    for (const auto& copy : keys.listObjectPool) {
        EXPECT_EQ(copy->name(), "KeyLevel");
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->transform().parent(), &keys.parrentSpawnObj->transform());
    }
    // A kind without prefabs still gets its pool, which stays empty and is reported in the log.
    EXPECT_TRUE(pool->listParrentPool[1].listObjectPool.empty());
    EXPECT_TRUE(log.ContainsText("CoinItemIngame Pool prefab is null"));
}

TEST_F(PoolingManagerTest, FreeCopiesAreReusedAndARunDryPoolGrowsByOne) {
    Configure(NamePrefabPool::VfxCollectCoin, {coin}, 2);
    Frame();
    ParrentPoolInfo& coins = PoolOf(NamePrefabPool::VfxCollectCoin);
    GameObject* a = pool->GetObject(NamePrefabPool::VfxCollectCoin);
    GameObject* b = pool->GetObject(NamePrefabPool::VfxCollectCoin);
    EXPECT_EQ(a, coins.listObjectPool[0].Get());
    EXPECT_EQ(b, coins.listObjectPool[1].Get());
    // Both came from the warm-up; nothing new was made.
    EXPECT_EQ(Made::count, 2);

    GameObject* c = pool->GetObject(NamePrefabPool::VfxCollectCoin);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->activeSelf());
    EXPECT_EQ(c->name(), "VfxCollectCoin");
    EXPECT_EQ(coins.listObjectPool.size(), 3u);
    // The extra copy joins the pool under the same holder, so it can be reused like the others.
    EXPECT_EQ(c->transform().parent(), &coins.parrentSpawnObj->transform());

    // Deactivating a copy is enough to release it; the manager is not told.
    a->SetActive(false);
    EXPECT_EQ(pool->GetObject(NamePrefabPool::VfxCollectCoin), a);
    EXPECT_EQ(Made::count, 3);
}

TEST_F(PoolingManagerTest, GivenParentAndPositionPlaceTheCopy) {
    Configure(NamePrefabPool::Blood, {coin}, 1);
    Frame();
    GameObject* room = CreateGameObject("Room");
    room->transform().SetPosition({5, 5});
    GameObject* reused = pool->GetObject(NamePrefabPool::Blood, {7, 8}, &room->transform());
    EXPECT_EQ(reused->transform().parent(), &room->transform());
    // The position is in world space: relative to the room at (5, 5) it would read (12, 13).
    EXPECT_EQ(reused->transform().position(), (Vector2{7, 8}));
    // The single copy is in use, so this one is new and shows that growth places a copy the same
    // way.
    GameObject* fresh = pool->GetObject(NamePrefabPool::Blood, {1, 2}, &room->transform());
    EXPECT_EQ(fresh->transform().parent(), &room->transform());
    EXPECT_EQ(fresh->transform().position(), (Vector2{1, 2}));
}

TEST_F(PoolingManagerTest, KindsWithoutAPoolAreMadeOnFirstRequest) {
    Frame();  // warm-up with nothing configured
    EXPECT_EQ(pool->GetObject(NamePrefabPool::DummyBoss), nullptr);
    Configure(NamePrefabPool::DummyBoss, {coin}, 4);
    GameObject* boss = pool->GetObject(NamePrefabPool::DummyBoss);
    ASSERT_NE(boss, nullptr);
    const ParrentPoolInfo& bosses = PoolOf(NamePrefabPool::DummyBoss);
    EXPECT_EQ(bosses.name, "DummyBoss Pool");
    // A pool made on request starts with the one copy asked for, not the configured four.
    EXPECT_EQ(bosses.listObjectPool.size(), 1u);
    EXPECT_EQ(boss->transform().parent(), &bosses.parrentSpawnObj->transform());
}

TEST_F(PoolingManagerTest, ReleasingEverythingDropsDestroyedEntriesAndKeepsParents) {
    Configure(NamePrefabPool::Character_AI, {coin}, 3);
    Frame();
    GameObject* room = CreateGameObject("Room");
    GameObject* a = pool->GetObject(NamePrefabPool::Character_AI, &room->transform());
    GameObject* b = pool->GetObject(NamePrefabPool::Character_AI);
    // Leaves a timed release pending for an object that is destroyed next; it must not get in the
    // way of the steps that follow.
    pool->DisableObject(b, 10.0f);
    Destroy(b);  // destroyed by its scene
    Frame();

    pool->DisableAllObject();
    const ParrentPoolInfo& bots = PoolOf(NamePrefabPool::Character_AI);
    // Three copies less the destroyed one.
    ASSERT_EQ(bots.listObjectPool.size(), 2u);
    EXPECT_EQ(bots.listObjectPool[0].Get(), a);
    for (const auto& copy : bots.listObjectPool) EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(a->transform().parent(), &room->transform());
}

TEST_F(PoolingManagerTest, TimedReleaseWaitsForGameTimeAndIsCancelledByReleasingEverything) {
    Configure(NamePrefabPool::SmokeJumpUp, {coin}, 2);
    Frame();
    GameObject* early = pool->GetObject(NamePrefabPool::SmokeJumpUp);
    pool->DisableObject(early, 0.5f);
    // 20 steps must stay under 0.5 seconds and 40 must exceed it, which holds for a step between
    // 0.0125 and 0.025 seconds.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_TRUE(early->activeSelf());
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_FALSE(early->activeSelf());

    GameObject* cancelled = pool->GetObject(NamePrefabPool::SmokeJumpUp);
    pool->DisableObject(cancelled, 0.5f);
    pool->DisableAllObject();
    // Switched on by hand, so a timer that was still running would turn it off within the 40
    // steps.
    cancelled->SetActive(true);
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_TRUE(cancelled->activeSelf());
}

TEST_F(PoolingManagerTest, ConfigurationInEnumOrderGetsItsKinds) {
    pool->objectPoolingInfo.resize(3);
    // Gives each entry the kind whose enum value equals its index.
    pool->SetNamePrefabBool();
    EXPECT_EQ(pool->objectPoolingInfo[0].namePrefab, NamePrefabPool::ItemShowSpritePrefab);
    EXPECT_EQ(pool->objectPoolingInfo[2].namePrefab, NamePrefabPool::ItemRewardUIShow);
}

}  // namespace
}  // namespace tikkel
