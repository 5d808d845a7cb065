/*
 * Drives the SDK start-up by hand. The fixture replaces the dependency check with one that only
 * stores its completion callback, and a test calls that callback when the answer should arrive,
 * which leaves the time between request and answer open to inspection.
 */
#include <gtest/gtest.h>

#include "services/remoteconfig/SdkBootstrap.h"
#include "tests/support/LogCapture.h"

namespace tikkel {
namespace {

class SdkBootstrapTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The state is static and outlives a test object, so it is cleared on both sides of each
        // test.
        SdkBootstrap::Reset();
        SdkBootstrap::SetDependencyCheck([this](auto done) {
            ++checks;
            finish = std::move(done);
        });
    }
    void TearDown() override { SdkBootstrap::Reset(); }

    test::LogCapture log;
    int checks = 0;
    // Empty until CheckAndTryInit has started a check; calling it sooner throws
    // std::bad_function_call.
    std::function<void(SdkBootstrap::DependencyStatus)> finish;
};

TEST_F(SdkBootstrapTest, QueuedCallbacksRunOnceWhenTheCheckSucceedsAndLaterOnesRunAtOnce) {
    int first = 0, second = 0, late = 0;
    SdkBootstrap::CheckAndTryInit([&] { ++first; });
    SdkBootstrap::CheckAndTryInit([&] { ++second; });
    // The second request joins the check already under way.
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(first + second, 0);

    finish(SdkBootstrap::DependencyStatus::Available);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(SdkBootstrap::HasInstance());

    SdkBootstrap::CheckAndTryInit([&] { ++late; });
    EXPECT_EQ(late, 1);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(first, 1);
}

TEST_F(SdkBootstrapTest, AFailedCheckIsLoggedAndStillRunsTheCallbacks) {
    int calls = 0;
    SdkBootstrap::CheckAndTryInit([&] { ++calls; });
    finish(SdkBootstrap::DependencyStatus::UnavailableMissing);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(SdkBootstrap::HasInstance());
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Tag Orvane log Could not resolve all SDK dependencies: UnavailableMissing"));
}

}  // namespace
}  // namespace tikkel
