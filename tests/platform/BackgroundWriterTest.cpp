/*
 * Checks that the writer runs its jobs in order, keeps only the newest of those still waiting, and
 * finishes a waiting job before it is destroyed.
 */
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "platform/BackgroundWriter.h"

namespace plat {
namespace {

TEST(BackgroundWriterTest, RunsInOrderAndOnlyTheNewestWaitingWrite) {
    std::vector<std::string> done;  // touched by the writer only until Wait returns
    std::promise<void> started, release;
    BackgroundWriter writer;
    writer.Submit([&] {
        started.set_value();
        release.get_future().wait();
        done.push_back("running");
    });
    // Without this wait the first job might itself still be waiting and be replaced by a later
    // one.
    started.get_future().wait();
    writer.Submit([&] { done.push_back("older waiting"); });
    writer.Submit([&] { done.push_back("newest"); });
    release.set_value();
    writer.Wait();
    EXPECT_EQ(done, (std::vector<std::string>{"running", "newest"}));
}

TEST(BackgroundWriterTest, EndingFinishesTheWaitingWrite) {
    bool written = false;
    {
        BackgroundWriter writer;
        writer.Submit([&] { written = true; });
    }
    EXPECT_TRUE(written);
}

}  // namespace
}  // namespace plat
