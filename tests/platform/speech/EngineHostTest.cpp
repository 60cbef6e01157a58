// The engine host as its callers meet it: a host that misbehaves in any way
// costs that request alone, within its time limit, and leaves the caller's
// process as it was: no zombie left, its signal dispositions untouched, no
// SIGPIPE. The misbehaving hosts are small shell scripts standing in for the
// program; the real host serves the last cases.
#include "platform/speech/host/EngineHost.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/speech/host/EngineRequests.h"
#include "platform/speech/host/HostMessage.h"
#include "tests/platform/speech/WaveInfo.h"

namespace platform::speech::test {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The children of this process that have ended and were not reaped.
int Zombies()
{
    int zombies = 0;
    for (const auto& task : fs::directory_iterator("/proc/self/task")) {
        std::ifstream children(task.path() / "children");
        for (int pid; children >> pid;) {
            std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
            std::string line;
            std::getline(stat, line);
            const auto close = line.rfind(')');
            if (close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z')
                ++zombies;
        }
    }
    return zombies;
}

const EngineToLoad kFlite{request::kFlite, ""};

std::atomic<int> g_childSignals{0};
void CountChildSignal(int)
{
    ++g_childSignals;
}

class EngineHostTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder_ = UniqueTempPath("enginehost");
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        SetEngineHostProgram({});
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    std::string Script(const std::string& name, const std::string& body)
    {
        const std::string path = (folder_ / name).string();
        std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
        ::chmod(path.c_str(), 0755);
        return path;
    }

    fs::path folder_;
};

// An audio frame of two samples, as octal escapes for the shell's printf.
constexpr const char* kAudioFrame = "printf 'A\\004\\000\\000\\000\\001\\000\\002\\000' >&3";

TEST_F(EngineHostTest, AHostThatMisbehavesFailsItsRequestAlone)
{
    const struct {
        const char* name;
        std::string body;
    } hosts[] = {
        {"crashes", "kill -SEGV $$"},
        {"aborts-after-some-audio", std::string(kAudioFrame) + "; kill -ABRT $$"},
        {"ends-without-done", std::string(kAudioFrame) + "; exit 0"},
        {"answers-garbage", "printf 'Zgarbage' >&3; cat <&3 >/dev/null"},
        {"hangs", "exec sleep 600"},
        {"hangs-after-audio", std::string(kAudioFrame) + "; exec sleep 600"},
        {"prints", "echo out; echo err >&2; exit 0"},
    };
    // Larger than the socket's buffers: a host that never reads makes the send fail.
    const std::string request(4 << 20, 'x');
    for (const auto& h : hosts) {
        SetEngineHostProgram(Script(h.name, h.body));
        std::size_t samples = 0;
        const auto start = std::chrono::steady_clock::now();
        const bool served = RunInEngineHost(
            kFlite, request, 500ms,
            [&](const std::int16_t*, std::size_t count) {
                samples += count;
                return true;
            },
            nullptr);
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_FALSE(served) << h.name;
        EXPECT_LT(took, 5s) << h.name;
        EXPECT_TRUE(Zombies() == 0) << h.name;
    }
    SetEngineHostProgram((folder_ / "missing").string());
    EXPECT_FALSE(RunInEngineHost(kFlite, request, 500ms, nullptr, nullptr));
}

TEST_F(EngineHostTest, TheCallersSignalDispositionsStayAsTheyWere)
{
    MessageWriter describe;
    describe.Text(request::kFlite).Text(request::kDescribe);
    const std::string crash = Script("crashes", "kill -SEGV $$");

    struct sigaction counting {};
    counting.sa_handler = CountChildSignal;
    sigemptyset(&counting.sa_mask);
    struct sigaction before {
    }, pipeBefore{};
    ASSERT_EQ(sigaction(SIGCHLD, &counting, &before), 0);
    sigaction(SIGPIPE, nullptr, &pipeBefore);
    std::string answer;
    EXPECT_TRUE(RunInEngineHost(kFlite, describe.Bytes(), 10s, nullptr, &answer));
    EXPECT_FALSE(answer.empty());
    SetEngineHostProgram(crash);
    EXPECT_FALSE(RunInEngineHost(kFlite, std::string(4 << 20, 'x'), 2s, nullptr, nullptr));
    SetEngineHostProgram({});
    struct sigaction after {
    }, pipeAfter{};
    sigaction(SIGCHLD, nullptr, &after);
    sigaction(SIGPIPE, nullptr, &pipeAfter);
    EXPECT_EQ(after.sa_handler, CountChildSignal);
    EXPECT_EQ(pipeAfter.sa_handler, pipeBefore.sa_handler);
    EXPECT_GT(g_childSignals.load(), 0);  // the caller's handler still hears of children
    EXPECT_TRUE(Zombies() == 0);

    // A caller that lets the system reap its children still gets its answers.
    struct sigaction ignoring {};
    ignoring.sa_handler = SIG_IGN;
    sigemptyset(&ignoring.sa_mask);
    ASSERT_EQ(sigaction(SIGCHLD, &ignoring, nullptr), 0);
    answer.clear();
    EXPECT_TRUE(RunInEngineHost(kFlite, describe.Bytes(), 10s, nullptr, &answer));
    EXPECT_FALSE(answer.empty());
    sigaction(SIGCHLD, nullptr, &after);
    EXPECT_EQ(after.sa_handler, SIG_IGN);
    sigaction(SIGCHLD, &before, nullptr);
}

TEST_F(EngineHostTest, ARefusingSinkEndsTheRequestAtOnce)
{
    MessageWriter speak;
    std::string endless;
    while (endless.size() < 20'000)
        endless += "Speak on and on. ";
    speak.Text(request::kFlite).Text(request::kSpeak).Text("slt").Real(1.0).Real(0).Real(1.0).Text(endless);
    int calls = 0;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(RunInEngineHost(
        {request::kFlite, "slt"}, speak.Bytes(), EngineHostTimeLimit(endless.size()),
        [&](const std::int16_t*, std::size_t) { return ++calls < 2; }, nullptr));
    EXPECT_EQ(calls, 2);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    EXPECT_TRUE(Zombies() == 0);
}

// A process made by fork() must not talk to its parent's host: it starts its own.
TEST_F(EngineHostTest, AForkedCallerGetsAHostOfItsOwn)
{
    MessageWriter describe;
    describe.Text(request::kFlite).Text(request::kDescribe);
    std::string answer;
    ASSERT_TRUE(RunInEngineHost(kFlite, describe.Bytes(), 10s, nullptr, &answer));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string childAnswer;
        const bool served = RunInEngineHost(kFlite, describe.Bytes(), 10s, nullptr, &childAnswer);
        _exit(served && childAnswer == answer ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::string again;
    EXPECT_TRUE(RunInEngineHost(kFlite, describe.Bytes(), 10s, nullptr, &again));
    EXPECT_EQ(again, answer);
}

}  // namespace

}  // namespace platform::speech::test
