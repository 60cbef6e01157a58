// Closing documents as the class library does: every document that is
// about to close is asked first (its SaveModified), and documents close only
// when no answer was Cancel; then they close without a further question.
#pragma once

#include <vector>

class wxDocument;

namespace platform::docview {

// Asks each modified document, in order, whether to save it: Yes saves, No
// goes on to the next. False at the first Cancel or failed save; the
// documents after it are not asked.
bool SaveModified(const std::vector<wxDocument*>& documents);
// Closes the documents with all their windows, asking nothing.
void CloseWithoutQuestions(const std::vector<wxDocument*>& documents);

// Every open document, in the order they were opened.
std::vector<wxDocument*> OpenDocuments();

}  // namespace platform::docview
