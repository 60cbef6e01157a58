// A clean start says nothing on the standard error stream: no toolkit
// warning from the start, a Status Bar toggle or a style change (the
// document tab's window once drew GTK's complaints at every one of them).
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "Editor/resources/resource.h"
#include "tests/editor/app/StartedEditor.h"
#include "tests/editor/support/MainLoop.h"

namespace editor::test {

namespace {

// What this process writes on its standard error while the capture lives.
class StandardErrorCapture {
public:
    StandardErrorCapture()
    {
        std::fflush(stderr);
        m_file = std::tmpfile();
        m_saved = ::dup(STDERR_FILENO);
        ::dup2(::fileno(m_file), STDERR_FILENO);
    }
    ~StandardErrorCapture()
    {
        End();
        std::fclose(m_file);
    }
    std::string End()
    {
        if (m_saved >= 0) {
            std::fflush(stderr);
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
            m_saved = -1;
        }
        std::string text;
        std::rewind(m_file);
        for (int c; (c = std::fgetc(m_file)) != EOF;)
            text += static_cast<char>(c);
        return text;
    }

private:
    std::FILE* m_file = nullptr;
    int m_saved = -1;
};

using QuietStart = StartedEditor;

TEST_F(QuietStart, StartStatusBarToggleAndStyleChangePrintNothing)
{
    StandardErrorCapture capture;
    ASSERT_TRUE(Start());
    RunInMainLoop([&] {
        Settle(300);
        for (int command : {ID_VIEW_STATUS_BAR, ID_VIEW_STATUS_BAR, int{ID_VIEW_APPLOOK_OFF_2007_BLACK},
                            int{ID_VIEW_APPLOOK_OFF_2007_BLUE}}) {
            Frame()->SendCommand(static_cast<unsigned>(command));
            Settle(200);
        }
    });
    EXPECT_EQ(capture.End(), "");
}

}  // namespace

}  // namespace editor::test
