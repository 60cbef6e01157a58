#pragma once
// The end of a print job as the print service reports it. A job the service
// took may still fail or be cancelled there; the program learns it from the
// service and tells the user, as it does when the service refuses a job.

#include <string>

namespace platform::print {

// Tells the user that the document was not printed.
void ReportFailedPrint();

// Follows the job until the service ends it: in the background, reporting
// a failure when it comes; or, while print commands wait for their jobs, at
// once, until it ends or is stuck (held, or its printer stopped), which is
// left to the service. Gives false when the job is known to have failed.
bool FollowJob(const std::string& destination, int job);

// While set, print commands wait until the service has ended their job:
// a print request of the command line, after which the program ends.
void SetWaitForJobEnds(bool wait);

// Whether a print command has failed since this was last cleared.
bool PrintFailed();
void ClearPrintFailed();

}  // namespace platform::print
