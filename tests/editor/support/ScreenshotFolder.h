#pragma once
// Where GUI tests keep the pictures they take: "screenshots" beside the test
// program in the build tree, made when missing.

#include <string>

namespace editor::test {

std::string ScreenshotFolder();

}  // namespace editor::test
