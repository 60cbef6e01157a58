/*
 * Builds the Editor's single document template from the IDR_EDITORTYPE template string.
 * TemplateField cuts that string at newlines. CreateDocumentTemplate takes the filter name,
 * extension, type id and document name from it for editor documents, child frames and views.
 */
#include "Editor/app/DocumentTemplate.h"

#include "platform/framework/app/Resources.h"
#include "platform/framework/docview/DocTemplate.h"
#include "Editor/documents/ChildFrame.h"
#include "Editor/documents/EditorDoc.h"
#include "Editor/resources/resource.h"
#include "Editor/views/EditorView.h"

namespace editor::app {

namespace {

// Field `index` of the template string: window title, document name,
// file-new name, filter name, filter extension, type id, type name.
std::string TemplateField(const std::string& text, int index)
{
    size_t start = 0;
    // Each pass skips one newline, so for "A\nB\nC" and index 2, start ends at 4 and "C" is
    // returned. A string with too few fields gives an empty text.
    for (int i = 0; i < index; ++i) {
        start = text.find('\n', start);
        if (start == std::string::npos)
            return {};
        ++start;
    }
    size_t end = text.find('\n', start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace

wxDocTemplate* CreateDocumentTemplate(wxDocManager& /*manager*/)
{
    const std::string text = platform::app::LoadString(IDR_EDITORTYPE);
    std::string extension = TemplateField(text, 4);
    // A leading dot is dropped, so ".cpp" gives the filter "*.cpp" and the extension "cpp".
    if (!extension.empty() && extension[0] == '.')
        extension.erase(0, 1);
    return new CMultiDocTemplate(IDR_EDITORTYPE, RUNTIME_CLASS(CEditorDoc), RUNTIME_CLASS(CChildFrame),
                                 RUNTIME_CLASS(CEditorView), TemplateField(text, 3), "*." + extension, extension,
                                 TemplateField(text, 5), TemplateField(text, 1));
}

}  // namespace editor::app
