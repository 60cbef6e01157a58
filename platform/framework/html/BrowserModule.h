// Finds and loads the browser module beside the program, once per run.
#pragma once

#include <string>

#include "platform/framework/html/BrowserWidget.h"

namespace platform::html {

struct BrowserModule {
    CreateBrowserFunction create = nullptr;  // null when the module cannot be used
    std::string error;                       // why not, for the user
};

// The module in the folder of the program that runs this code. The first
// call loads it; later calls return the same answer.
const BrowserModule& LoadBrowserModule();

// Where LoadBrowserModule looks.
std::string BrowserModulePath();

// Without loading anything: "" when the module is there to be loaded, else
// why it is not.
std::string FindBrowserModuleProblem();

}  // namespace platform::html
