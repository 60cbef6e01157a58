/*
 * Reads back what the print service filed, through the poppler command-line tools run in a shell.
 * PrintedPdfFolder and PrintedPdfs locate the job PDFs. WaitForPrintedPdf polls for a new one.
 * PrintedPdf then asks pdfinfo, pdftotext and pdftoppm for a page's count, text lines, word boxes
 * or picture.
 */
#include "tests/editor/print/PrintedPdf.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <sstream>
#include <thread>

#include <wx/log.h>
#include <wx/imagpng.h>

namespace editor::test {

namespace {

std::string Quoted(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string Output(const std::string& command)
{
    std::string output;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    // If the command cannot be started, the result is an empty string.
    if (!pipe)
        return output;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
        output.append(buffer, n);
    return output;
}

}  // namespace

std::string PrintedPdfFolder()
{
    const char* folder = std::getenv("PRINT_PDF_FOLDER");
    const char* server = std::getenv("CUPS_SERVER");
    return folder && *folder && server && *server ? folder : "";
}

std::set<std::string> PrintedPdfs()
{
    std::set<std::string> files;
    std::error_code error;
    // The error_code overload turns a missing or unset folder into an empty set instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(PrintedPdfFolder(), error)) {
        const std::string name = entry.path().filename().string();
        // Only files named job-*.pdf count; other files in the folder are ignored.
        if (name.rfind("job-", 0) == 0 && entry.path().extension() == ".pdf")
            files.insert(entry.path().string());
    }
    return files;
}

std::string WaitForPrintedPdf(const std::set<std::string>& before)
{
    // The scheduler's filters and backend run outside this process and
    // announce nothing to it: the folder is looked at until the file is
    // there (the backend renames it into place when it is complete).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        // The set is ordered, so if several new files exist, the lexicographically first one is
        // returned.
        for (const std::string& file : PrintedPdfs())
            if (!before.count(file))
                return file;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // An empty result means the 60-second wait ran out.
    return {};
}

PrintedPdf::PrintedPdf(std::string path) : m_path(std::move(path)) {}

int PrintedPdf::PageCount() const
{
    std::smatch match;
    const std::string info = Output("pdfinfo " + Quoted(m_path) + " 2>/dev/null");
    // Returns 0 when pdfinfo fails or prints no page count.
    return std::regex_search(info, match, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(match[1]) : 0;
}

std::vector<std::string> PrintedPdf::PageLines(int page) const
{
    const std::string n = std::to_string(page);
    // -layout keeps each printed line on one text line, so a line number and its text stay
    // together.
    std::istringstream text(Output("pdftotext -layout -f " + n + " -l " + n + " " + Quoted(m_path) + " - 2>/dev/null"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) {
        // Leading spaces and form feeds are trimmed, and blank lines are dropped.
        const auto first = line.find_first_not_of(" \f");
        if (first == std::string::npos)
            continue;
        const auto last = line.find_last_not_of(' ');
        lines.push_back(line.substr(first, last - first + 1));
    }
    return lines;
}

std::vector<PdfWord> PrintedPdf::PageWords(int page) const
{
    const std::string n = std::to_string(page);
    const std::string html = Output("pdftotext -bbox -f " + n + " -l " + n + " " + Quoted(m_path) + " - 2>/dev/null");
    // Coordinates are in points from the page's top-left corner.
    const std::regex word(
        "<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)</word>");
    std::vector<PdfWord> words;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        words.push_back({m[5], std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])});
    }
    return words;
}

wxImage PrintedPdf::PagePicture(int page, int dpi) const
{
    const std::string n = std::to_string(page);
    const std::string base = m_path + "-page" + n + "-" + std::to_string(dpi);
    // -singlefile writes exactly base.png, without a page suffix.
    Output("pdftoppm -png -singlefile -r " + std::to_string(dpi) + " -f " + n + " -l " + n + " " + Quoted(m_path) +
           " " + Quoted(base) + " 2>/dev/null");
    // wxLogNull silences the load error if pdftoppm wrote nothing; the caller then sees an image
    // that is not IsOk().
    wxLogNull quiet;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage picture(base + ".png", wxBITMAP_TYPE_PNG);
    std::error_code ignored;
    // The PNG is removed after loading, so repeated calls leave nothing behind.
    std::filesystem::remove(base + ".png", ignored);
    return picture;
}

}  // namespace editor::test
