/*
 * Encodes the first IDR_MAINFRAME toolbar image at 48 by 48 pixels as PNG bytes and stores them
 * under an absolute data folder. The file is rewritten only when its bytes differ. It is written
 * to a temporary file first and then renamed into place, so the old file stays whole until the new
 * one is complete. Any failure gives an empty path.
 */
#include "Editor/app/ProgramIcon.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "Editor/resources/resource.h"
#include "platform/framework/ribbon/ToolBarImages.h"

namespace editor::app {

namespace {

constexpr int kIconSize = 48;

void MakeFolders(const std::string& folder)
{
    // Creates each prefix of the path that ends before a slash, then the whole path. The search
    // starts at 1, so "/a/b" yields "/a" first rather than an empty name. mkdir errors, such as a
    // folder that already exists, are ignored.
    for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        ::mkdir(folder.substr(0, slash).c_str(), 0755);
        if (slash == std::string::npos)
            break;
    }
}

std::string ReadBytes(const std::string& path)
{
    // A missing or unreadable file reads as empty text, which differs from the PNG bytes, so the
    // icon gets written.
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

std::string StoreProgramIcon(const std::string& dataHome)
{
    if (dataHome.empty() || dataHome[0] != '/')
        return {};
    CMFCToolBarImages images;
    images.SetImageSize(wxSize(kIconSize, kIconSize));
    if (!images.Load(IDR_MAINFRAME) || !images.GetImage(0).IsOk())
        return {};
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    // Keeps a failed PNG save from logging. The failure shows only as an empty result.
    wxLogNull quiet;
    wxMemoryOutputStream png;
    if (!images.GetImage(0).ConvertToImage().SaveFile(png, wxBITMAP_TYPE_PNG))
        return {};
    std::string bytes(static_cast<size_t>(png.GetLength()), '\0');
    png.CopyTo(bytes.data(), bytes.size());

    const std::string folder = dataHome + "/icons/hicolor/48x48/apps";
    const std::string path = folder + "/quillaby-editor.png";
    if (ReadBytes(path) == bytes)
        return path;
    MakeFolders(folder);
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            std::remove(temporary.c_str());
            return {};
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return {};
    }
    return path;
}

}  // namespace editor::app
