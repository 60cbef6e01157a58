// The three work files of a build, all in the work folder, named after the
// run's work-file name.
#pragma once

#include <string>

namespace editor::compile {

struct WorkFiles {
    std::string script;          // N.cpp: the script text, written by Compile
    std::string resultPage;      // N.html: written by the compiler
    std::string compiledResult;  // N.zrv: written by the compiler
};

// The paths as the work folder gives them now (it is read anew each time).
WorkFiles MakeWorkFiles(const std::string& baseName);

}  // namespace editor::compile
