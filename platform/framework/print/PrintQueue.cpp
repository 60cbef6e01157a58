/*
 * Asks the CUPS print service about a destination, finds its media name for a paper size, sends a
 * PDF as a print job and reads that job's outcome. Each entry point first checks that the service
 * is reachable and returns an empty or failing value when it is not: empty facts, an empty name,
 * job 0 or Failed. Destination wraps a named destination, or the default one when the name is
 * empty, copies its details only on first use and frees both when it goes out of scope. SendPdfJob
 * returns the job id that OutcomeOf later polls.
 */
#include "platform/framework/print/PrintQueue.h"

#include <cstring>
#include <functional>
#include <memory>

#include "platform/framework/print/CupsLibrary.h"
#include "platform/framework/print/PrintService.h"

namespace platform::print {

namespace {

// The destination and its details, freed together.
class Destination {
public:
    Destination(const CupsLibrary& cups, const std::string& name) : m_cups(cups)
    {
        // An empty name asks the library for the default destination.
        m_dest = cups.getNamedDest(CUPS_HTTP_DEFAULT, name.empty() ? nullptr : name.c_str(), nullptr);
    }
    ~Destination()
    {
        if (m_info)
            m_cups.freeDestInfo(m_info);
        if (m_dest)
            m_cups.freeDests(1, m_dest);
    }
    Destination(const Destination&) = delete;
    Destination& operator=(const Destination&) = delete;

    cups_dest_t* Get() const { return m_dest; }
    // Copies the details once, on first use; null when there is no destination or the copy fails.
    cups_dinfo_t* Info()
    {
        if (!m_info && m_dest)
            m_info = m_cups.copyDestInfo(CUPS_HTTP_DEFAULT, m_dest);
        return m_info;
    }
    const char* Option(const char* name) const
    {
        return m_dest ? m_cups.getOption(name, m_dest->num_options, m_dest->options) : nullptr;
    }

private:
    const CupsLibrary& m_cups;
    cups_dest_t* m_dest = nullptr;
    cups_dinfo_t* m_info = nullptr;
};

// libcups waits on a connection that never comes when no scheduler runs.
const CupsLibrary* ReachableService()
{
    return PrintServiceAvailable() ? LoadCupsLibrary() : nullptr;
}

// The IPP orientation-requested values for landscape and reverse landscape.
constexpr int kLandscape = 4;
constexpr int kReverseLandscape = 5;

}  // namespace

DestinationFacts AskDestination(const std::string& name)
{
    DestinationFacts facts;
    const CupsLibrary* cups = ReachableService();
    if (!cups)
        return facts;
    Destination destination(*cups, name);
    if (!destination.Get())
        return facts;
    facts.exists = true;
    facts.name = destination.Get()->name ? destination.Get()->name : "";
    const char* accepting = destination.Option("printer-is-accepting-jobs");
    // A destination that does not report the option counts as accepting jobs. When it does report
    // it, only "true" or "1" count.
    facts.accepting = !accepting || std::strcmp(accepting, "true") == 0 || std::strcmp(accepting, "1") == 0;
    if (cups_dinfo_t* info = destination.Info()) {
        // The destination's own default paper: its "media" option, else
        // what the printer says (the library's own default answer falls back
        // to the locale's paper before asking the printer).
        std::string media = destination.Option("media") ? destination.Option("media") : "";
        if (media.empty())
            if (ipp_attribute_t* fallback = cups->findDestDefault(CUPS_HTTP_DEFAULT, destination.Get(), info, "media"))
                if (const char* name = cups->getString(fallback, 0, nullptr))
                    media = name;
        cups_size_t size{};
        // The size comes in hundredths of a millimetre. A name that is unknown, or a size of zero,
        // leaves the default paper unset.
        if (!media.empty() &&
            cups->getDestMediaByName(CUPS_HTTP_DEFAULT, destination.Get(), info, media.c_str(), 0, &size) &&
            size.width > 0 && size.length > 0)
            facts.defaultPaper = {size.media, size.width, size.length};
        if (ipp_attribute_t* orientation =
                cups->findDestDefault(CUPS_HTTP_DEFAULT, destination.Get(), info, "orientation-requested")) {
            // Only the attribute's first value is read.
            const int value = cups->getInteger(orientation, 0);
            facts.landscape = value == kLandscape || value == kReverseLandscape;
        }
    }
    return facts;
}

std::string MediaName(const std::string& destinationName, int widthHundredthsMm, int heightHundredthsMm)
{
    const CupsLibrary* cups = ReachableService();
    // A width or height that is not positive gives an empty name without asking the service.
    if (!cups || widthHundredthsMm <= 0 || heightHundredthsMm <= 0)
        return {};
    Destination destination(*cups, destinationName);
    cups_dinfo_t* info = destination.Info();
    cups_size_t size{};
    if (!info || !cups->getDestMediaBySize(CUPS_HTTP_DEFAULT, destination.Get(), info, widthHundredthsMm,
                                           heightHundredthsMm, 0, &size))
        return {};
    return size.media;
}

int SendPdfJob(const std::string& destinationName, const std::string& title, const JobOptions& options,
               const std::string& pdf)
{
    const CupsLibrary* cups = ReachableService();
    if (!cups)
        return 0;
    Destination destination(*cups, destinationName);
    cups_dinfo_t* info = destination.Info();
    if (!info)
        return 0;
    int count = 0;
    cups_option_t* list = nullptr;
    for (const auto& [name, value] : options)
        count = cups->addOption(name.c_str(), value.c_str(), count, &list);
    // Frees the option list on every return. The count is captured by reference, so the final
    // count is passed.
    std::unique_ptr<cups_option_t, std::function<void(cups_option_t*)>> freeList(
        list, [cups, &count](cups_option_t* l) { cups->freeOptions(count, l); });
    int job = 0;
    // Creates the job, then streams the PDF as its one and last document. Any failed step returns
    // 0.
    if (cups->createDestJob(CUPS_HTTP_DEFAULT, destination.Get(), info, &job, title.c_str(), count, list) !=
            IPP_STATUS_OK ||
        job <= 0)
        return 0;
    if (cups->startDestDocument(CUPS_HTTP_DEFAULT, destination.Get(), info, job, title.c_str(), CUPS_FORMAT_PDF, 0,
                                nullptr, 1) != HTTP_STATUS_CONTINUE)
        return 0;
    // A failed write still finishes the document before the function gives up.
    if (cups->writeRequestData(CUPS_HTTP_DEFAULT, pdf.data(), pdf.size()) != HTTP_STATUS_CONTINUE) {
        cups->finishDestDocument(CUPS_HTTP_DEFAULT, destination.Get(), info);
        return 0;
    }
    // A status above the successful range counts as failure.
    if (cups->finishDestDocument(CUPS_HTTP_DEFAULT, destination.Get(), info) > IPP_STATUS_OK_EVENTS_COMPLETE)
        return 0;
    return job;
}

JobOutcome OutcomeOf(const std::string& destination, int job)
{
    const CupsLibrary* cups = ReachableService();
    if (!cups)
        return JobOutcome::Failed;
    cups_job_t* jobs = nullptr;
    // Asks for this destination's jobs (every destination when the name is empty), only the user's
    // own, in any state.
    const int count = cups->getJobs(CUPS_HTTP_DEFAULT, &jobs, destination.empty() ? nullptr : destination.c_str(), 1,
                                    CUPS_WHICHJOBS_ALL);
    if (count < 0)
        return JobOutcome::Unfinished;        // not answered this time
    JobOutcome outcome = JobOutcome::Failed;  // a job the service has forgotten did not print
    for (int i = 0; i < count; ++i) {
        if (jobs[i].id != job)
            continue;
        if (jobs[i].state == IPP_JSTATE_COMPLETED)
            outcome = JobOutcome::Printed;
        else if (jobs[i].state == IPP_JSTATE_CANCELED || jobs[i].state == IPP_JSTATE_ABORTED)
            outcome = JobOutcome::Failed;
        else if (jobs[i].state == IPP_JSTATE_HELD || jobs[i].state == IPP_JSTATE_STOPPED)
            outcome = JobOutcome::Stuck;
        else
            outcome = JobOutcome::Unfinished;
    }
    // A job still waiting on a stopped printer counts as stuck.
    if (outcome == JobOutcome::Unfinished) {
        Destination printer(*cups, destination);
        const char* state = printer.Option("printer-state");
        if (state && std::strcmp(state, "5") == 0)  // stopped
            outcome = JobOutcome::Stuck;
    }
    // Freed only when the library returned a list.
    if (jobs)
        cups->freeJobs(count, jobs);
    return outcome;
}

}  // namespace platform::print
