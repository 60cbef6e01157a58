// Compile inside the program's real main loop, where a wait inside a wait
// must still dispatch: one Compile, and a quick double-click on Compile, whose
// second command runs inside the first one's page wait and waits in turn.
#include "tests/editor/compile/CompileFixture.h"

#include "tests/editor/support/MainLoop.h"

namespace editor::test {

namespace {

// What one Compile command left when it ended.
struct EndedCompile {
    int depth;  // 1 for a command from the loop, 2 for one inside another's wait
    std::string status;
    READYSTATE pageState;
    std::string pageText;
};

}  // namespace

class MainLoopCompile : public CompileFixture {
protected:
    void SetUp() override
    {
        CompileFixture::SetUp();
        // Every Compile the frame receives goes through here, so that the
        // state at its end can be read even for one run inside another. It
        // stays bound until the frame goes in TearDown: an unbound entry left
        // in the frame's table upsets the toolkit when closing binds anew.
        Frame()->Bind(wxEVT_MENU, &MainLoopCompile::OnCompileCommand, this, ID_COMPILE);
    }

    void OnCompileCommand(wxCommandEvent&)
    {
        ++m_depth;
        Frame()->OnCompile();
        m_ended.push_back({m_depth, Status(), ResultPage().GetReadyState(), ResultPage().GetPageText()});
        --m_depth;
    }

    int m_depth = 0;
    std::vector<EndedCompile> m_ended;
};

TEST_F(MainLoopCompile, OneCompileShowsItsPageAndOpensTheResult)
{
    SetScript("Move(1, 2);");
    RunInMainLoop([&] { Compile(); });

    ASSERT_EQ(m_ended.size(), 1u);
    EXPECT_EQ(m_ended[0].status, "Ready");
    EXPECT_EQ(m_ended[0].pageState, READYSTATE_COMPLETE);
    EXPECT_NE(m_ended[0].pageText.find("Compiled 11 bytes."), std::string::npos);
    EXPECT_EQ(Opened(), std::vector<std::string>{"1\t" + WorkFile(".zrv")});
}

// The second click arrives while the first Compile waits for its blank page:
// it runs inside that wait, its own waits still see their pages load, and the
// first then goes on and builds again.
TEST_F(MainLoopCompile, SecondCompileInsideTheFirstOnesWaitWaitsInTurn)
{
    SetScript("Move(1, 2);");
    RunInMainLoop([&] {
        Frame()->GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_MENU, ID_COMPILE));
        Compile();
    });

    ASSERT_EQ(m_ended.size(), 2u);
    EXPECT_EQ(m_ended[0].depth, 2);  // the second click, done inside the first
    EXPECT_EQ(m_ended[1].depth, 1);
    for (const EndedCompile& ended : m_ended) {
        SCOPED_TRACE(ended.depth);
        EXPECT_EQ(ended.status, "Ready");
        EXPECT_EQ(ended.pageState, READYSTATE_COMPLETE);
        EXPECT_NE(ended.pageText.find("Compiled 11 bytes."), std::string::npos);
    }
    const std::string opened = "1\t" + WorkFile(".zrv");
    std::vector<std::string> lines;
    for (wxStopWatch watch; (lines = Opened()).size() < 2 && watch.Time() < 3000;)
        wxMilliSleep(20);  // the opener is a process of its own
    EXPECT_EQ(lines, (std::vector<std::string>{opened, opened}));
}

}  // namespace editor::test
