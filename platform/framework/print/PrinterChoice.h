#pragma once
// A printer and its set-up as a job or the application holds them: the
// destination, the paper and its orientation; for a job also which pages
// and the options the service applies (copies, collation, order, ...).

#include <string>
#include <utility>
#include <vector>

#include "platform/framework/print/PrintQueue.h"

namespace platform::print {

struct PrinterChoice {
    std::string printer;  // the service's destination; empty: its default one
    Paper paper;          // upright
    bool landscape = false;
};

struct JobChoice {
    PrinterChoice printer;
    enum class Pages { All, Selection, Ranges } pages = Pages::All;
    // Page numbers from 1, both ends included; a last page of 0 is open.
    std::vector<std::pair<int, int>> ranges;
    JobOptions options;
};

}  // namespace platform::print
