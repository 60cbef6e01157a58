// The standard shell command line of a document program: a file to open,
// print requests and the DDE start, with switches written with '-'.
//   Editor [file ...]             open the files in order (none: a new document)
//   Editor -p file                print the file, then end
//   Editor -pt file printer [driver [port]]   print to a printer, then end
//   Editor -dde                   started for a shell request: no new document
//   Editor -nologo                accepted and ignored
#pragma once

#include <string>
#include <vector>

class CCommandLineInfo {
public:
    enum ShellCommand { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, FileNothing };

    ShellCommand m_nShellCommand = FileNew;
    std::string m_strFileName;             // the first file named
    std::vector<std::string> m_fileNames;  // every file to open, in order
    std::string m_strPrinterName;
    std::string m_strDriverName;
    std::string m_strPortName;
    bool m_bShowSplash = true;
    std::vector<std::string> m_unknown;  // switches it does not know

    // Parses the arguments after the program name.
    void Parse(const std::vector<std::string>& arguments);
};
