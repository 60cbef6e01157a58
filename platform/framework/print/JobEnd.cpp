#include "platform/framework/print/JobEnd.h"

#include <chrono>
#include <thread>

#include <wx/timer.h>

#include "platform/framework/app/Resources.h"
#include "platform/framework/core/CommandIds.h"
#include "platform/framework/core/MessageBox.h"
#include "platform/framework/print/PrintQueue.h"

namespace platform::print {

namespace {

bool s_waitForJobEnds = false;
bool s_failed = false;
constexpr auto kPollInterval = std::chrono::milliseconds(200);

// Asks the service after the job until it has ended, then goes.
class JobFollower : public wxTimer {
public:
    JobFollower(std::string destination, int job) : m_destination(std::move(destination)), m_job(job)
    {
        Start(static_cast<int>(kPollInterval.count()));
    }
    void Notify() override
    {
        // A stuck job may still go on when someone releases it.
        const JobOutcome outcome = OutcomeOf(m_destination, m_job);
        if (outcome == JobOutcome::Unfinished || outcome == JobOutcome::Stuck)
            return;
        Stop();
        if (outcome == JobOutcome::Failed)
            ReportFailedPrint();
        delete this;
    }

private:
    std::string m_destination;
    int m_job;
};

}  // namespace

void ReportFailedPrint()
{
    s_failed = true;
    AfxMessageBox(app::LoadString(AFX_IDP_FAILED_TO_PRINT), MB_OK | MB_ICONEXCLAMATION);
}

bool FollowJob(const std::string& destination, int job)
{
    if (!s_waitForJobEnds) {
        new JobFollower(destination, job);
        return true;
    }
    // A job that is stuck is left to the service: nobody is there to
    // release it while the program waits.
    JobOutcome outcome;
    while ((outcome = OutcomeOf(destination, job)) == JobOutcome::Unfinished)
        std::this_thread::sleep_for(kPollInterval);
    if (outcome == JobOutcome::Failed) {
        ReportFailedPrint();
        return false;
    }
    return true;
}

void SetWaitForJobEnds(bool wait)
{
    s_waitForJobEnds = wait;
}

bool PrintFailed()
{
    return s_failed;
}

void ClearPrintFailed()
{
    s_failed = false;
}

}  // namespace platform::print
