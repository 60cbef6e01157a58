#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/shell/InstanceServer.h"
#include "platform/shell/InstanceSocket.h"

namespace platform::shell::test {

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

// Starts on different displays never hand files to each other: the running
// program's windows are out of sight of the one starting. Settings folders
// keep their programs apart too.
TEST(InstanceSocket, OnePerSettingsFolderAndDisplay)
{
    char folder[] = "/tmp/shell-socket-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    ::setenv("XDG_RUNTIME_DIR", folder, 1);
    struct Environment {
        const char* config;
        const char* display;
        const char* wayland;
    };
    auto pathFor = [](const Environment& e) {
        ::setenv("XDG_CONFIG_HOME", e.config, 1);
        e.display ? ::setenv("DISPLAY", e.display, 1) : ::unsetenv("DISPLAY");
        e.wayland ? ::setenv("WAYLAND_DISPLAY", e.wayland, 1) : ::unsetenv("WAYLAND_DISPLAY");
        return DefaultInstanceSocketPath("Editor");
    };
    const std::string first = pathFor({"/cfg/a", ":1", nullptr});
    EXPECT_EQ(first.rfind(std::string(folder) + "/quillaby/Editor-", 0), 0u) << first;
    EXPECT_EQ(pathFor({"/cfg/a", ":1", nullptr}), first);
    EXPECT_EQ(pathFor({"/cfg/a", ":1.0", nullptr}), first);  // the same display, its first screen
    EXPECT_NE(pathFor({"/cfg/a", ":2", nullptr}), first);
    EXPECT_NE(pathFor({"/cfg/a", "otherhost:1", nullptr}), first);
    EXPECT_NE(pathFor({"/cfg/a", ":1", "wayland-0"}), first);
    EXPECT_NE(pathFor({"/cfg/b", ":1", nullptr}), first);
}

}  // namespace platform::shell::test
