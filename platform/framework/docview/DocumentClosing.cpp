/*
 * Closes a set of wx documents in two steps. SaveModified asks each document through
 * OnSaveModified and stops at the first false. CloseWithoutQuestions then clears each modified
 * flag and closes the document, so no second question comes. OpenDocuments takes the manager's
 * list into a vector of its own.
 */
#include "platform/framework/docview/DocumentClosing.h"

#include <wx/docview.h>

namespace platform::docview {

bool SaveModified(const std::vector<wxDocument*>& documents)
{
    for (wxDocument* document : documents)
        if (!document->OnSaveModified())
            return false;
    return true;
}

void CloseWithoutQuestions(const std::vector<wxDocument*>& documents)
{
    for (wxDocument* document : documents) {
        // Answered already: the document closes as it is now.
        document->Modify(false);
        // Without a manager, only the document's views are deleted.
        if (wxDocManager* manager = document->GetDocumentManager())
            manager->CloseDocument(document, true);
        else
            document->DeleteAllViews();
    }
}

std::vector<wxDocument*> OpenDocuments()
{
    std::vector<wxDocument*> documents;
    if (wxDocManager* manager = wxDocManager::GetDocumentManager())
        for (wxDocument* document : manager->GetDocumentsVector())
            documents.push_back(document);
    return documents;
}

}  // namespace platform::docview
