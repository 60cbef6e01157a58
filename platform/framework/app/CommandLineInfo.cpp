#include "platform/framework/app/CommandLineInfo.h"

#include <algorithm>
#include <cctype>

#include "platform/shell/FileUri.h"

namespace {

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void CCommandLineInfo::Parse(const std::vector<std::string>& givenArguments)
{
    // A desktop may name the files as file:// addresses.
    std::vector<std::string> arguments;
    for (const auto& argument : givenArguments)
        arguments.push_back(platform::shell::PathFromFileUri(argument));
    std::vector<std::string> parameters;  // what follows a print-to switch
    bool collectingPrintTo = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // "--" ends the switches: everything after it is a file name.
        if (argument == "--") {
            // After "--" every argument counts as a file, even one starting with '-'; under -pt
            // these fill only m_strFileName and are never taken as printer, driver or port.
            for (++i; i < arguments.size(); ++i) {
                if (m_strFileName.empty())
                    m_strFileName = arguments[i];
                if (m_nShellCommand != FilePrintTo)
                    m_fileNames.push_back(arguments[i]);
            }
            break;
        }
        // A lone "-" is one character long, so it is taken as a file name, not a switch.
        if (argument.size() > 1 && argument[0] == '-') {
            std::string name = Lower(argument.substr(1));
            collectingPrintTo = false;
            if (name == "p")
                m_nShellCommand = FilePrint;
            else if (name == "pt") {
                m_nShellCommand = FilePrintTo;
                collectingPrintTo = true;
            } else if (name == "dde")
                m_nShellCommand = FileDDE;
            else if (name == "nologo")
                m_bShowSplash = false;
            else
                m_unknown.push_back(argument);
            continue;
        }
        // Example "-pt a.txt Laser drv lpt": a.txt is the file, and Laser, drv and lpt are
        // collected as parameters.
        if (m_strFileName.empty()) {
            m_strFileName = argument;
            m_fileNames.push_back(argument);
        } else if (collectingPrintTo || m_nShellCommand == FilePrintTo) {
            parameters.push_back(argument);
        } else {
            m_fileNames.push_back(argument);
        }
    }
    if (m_nShellCommand == FilePrintTo) {
        if (parameters.size() > 0)
            m_strPrinterName = parameters[0];
        if (parameters.size() > 1)
            m_strDriverName = parameters[1];
        if (parameters.size() > 2)
            m_strPortName = parameters[2];
    }
    // A -p, -pt or -dde command is kept even when a file is named; only the default FileNew
    // becomes FileOpen.
    if (m_nShellCommand == FileNew && !m_strFileName.empty())
        m_nShellCommand = FileOpen;
}
