// Once the game is saved and quits, a teardown that hangs (a sound server holding the
// device) does not keep the process alive: it ends with the game's own status.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "app/Setup.h"

namespace {

TEST(TeardownTest, AHungTeardownStillEndsTheProcessWithItsStatus) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        endWithin(std::chrono::milliseconds(50), 7);
        std::this_thread::sleep_for(std::chrono::hours(1));  // the teardown that hangs
        _exit(99);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 7);
}

}  // namespace
