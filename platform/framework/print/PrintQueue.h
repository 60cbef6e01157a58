#pragma once
// What the print service says about a destination, and jobs sent to it: a
// job is a PDF of the pages, sent with its options, and its end is learned
// from the service, which may refuse it, fail it or cancel it after it was
// accepted.

#include <string>
#include <utility>
#include <vector>

namespace platform::print {

// A paper as the service names it, upright, in hundredths of a millimetre.
struct Paper {
    std::string media;  // the service's name, e.g. "iso_a4_210x297mm"; may be empty
    int width = 0;
    int height = 0;
    bool IsKnown() const { return width > 0 && height > 0; }
};

struct DestinationFacts {
    bool exists = false;
    bool accepting = false;  // takes new jobs
    std::string name;        // the destination's own name
    Paper defaultPaper;      // unknown when the service does not say
    bool landscape = false;  // its default orientation
};

// Asks the service about the destination named (the default one when the
// name is empty); nothing exists when no service runs.
DestinationFacts AskDestination(const std::string& name);

// The service's name of the paper of that size at the destination, or empty.
std::string MediaName(const std::string& destination, int widthHundredthsMm, int heightHundredthsMm);

using JobOptions = std::vector<std::pair<std::string, std::string>>;

// Sends the PDF as one job named `title`; the job's number, or 0 when the
// service did not take it.
int SendPdfJob(const std::string& destination, const std::string& title, const JobOptions& options,
               const std::string& pdf);

enum class JobOutcome { Unfinished, Stuck, Printed, Failed };

// Where the job stands: printed, failed (aborted, or cancelled by anyone),
// stuck (held, or its printer stopped: it goes on only when someone acts),
// or not finished yet (waiting, printing).
JobOutcome OutcomeOf(const std::string& destination, int job);

}  // namespace platform::print
