#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "shell/InstanceServer.h"
#include "shell/InstanceSocket.h"

using namespace quillaby::shell;

TEST(OpenRequest, RoundTripsAndRejectsWhatIsNotARequest)
{
    std::vector<std::string> paths;
    ASSERT_TRUE(DecodeOpenRequest(EncodeOpenRequest({"/a b.cpp", "/c.cpp"}), &paths));
    EXPECT_EQ(paths, (std::vector<std::string>{"/a b.cpp", "/c.cpp"}));
    EXPECT_FALSE(DecodeOpenRequest("", &paths));
    EXPECT_FALSE(DecodeOpenRequest("HELLO", &paths));
    EXPECT_FALSE(DecodeOpenRequest(EncodeOpenRequest({"/x.cpp"}).substr(0, 18), &paths));
}

TEST(InstanceServer, SecondStartHandsItsFilesToTheFirst)
{
    char folder[] = "/tmp/shell-instance-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string socket = std::string(folder) + "/editor.sock";

    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<std::string> received;
    CInstanceServer first;
    ASSERT_TRUE(first.Start(socket, [&](std::vector<std::string> paths) {
        std::lock_guard lock(mutex);
        received = std::move(paths);
        arrived.notify_one();
    }));

    CInstanceServer second;
    EXPECT_FALSE(second.Start(socket, {}));  // the first one is alive
    ASSERT_TRUE(HandOverToRunningInstance(socket, {"/tmp/one.cpp", "relative.cpp"}));
    {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(arrived.wait_for(lock, std::chrono::seconds(5), [&] { return !received.empty(); }));
    }
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0], "/tmp/one.cpp");
    EXPECT_EQ(received[1].front(), '/');  // made absolute by the sender

    first.Stop();
    EXPECT_FALSE(HandOverToRunningInstance(socket, {"/tmp/one.cpp"}));
    // Once the first has stopped, a new start serves the socket again.
    CInstanceServer again;
    EXPECT_TRUE(again.Start(socket, {}));
}
