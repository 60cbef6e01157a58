/*
 * Keeps argv's bytes in function-static storage and builds from them an argv of plain ASCII for
 * the toolkit. An argument that is not ASCII is replaced by kPlaceholderMark followed by its
 * index, and ArgumentBytes maps such a placeholder back to the kept bytes. The returned pointers
 * point into Kept().forToolkit, so they stay valid only until ToolkitArguments runs again.
 */
#include "platform/framework/app/ProgramArguments.h"

#include <algorithm>

#include "platform/framework/core/ExactText.h"

namespace platform::app {

namespace {

constexpr char kPlaceholderMark = '\x01';

struct Arguments {
    std::vector<std::string> given;       // as the system gave them
    std::vector<std::string> forToolkit;  // the texts behind ToolkitArguments
};

Arguments& Kept()
{
    static Arguments kept;
    return kept;
}

bool IsAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::vector<char*> ToolkitArguments(int argc, char** argv)
{
    Arguments& kept = Kept();
    kept.given.assign(argv, argv + argc);
    kept.forToolkit.clear();
    for (int i = 0; i < argc; ++i) {
        const std::string& argument = kept.given[static_cast<size_t>(i)];
        // The toolkit names the program after argv[0]: a program in a folder
        // whose name is not plain ASCII keeps its own name.
        const std::string name = i == 0 ? argument.substr(argument.find_last_of('/') + 1) : std::string();
        if (IsAscii(argument))
            kept.forToolkit.push_back(argument);
        else if (i == 0 && !name.empty() && IsAscii(name))
            kept.forToolkit.push_back(name);
        else
            kept.forToolkit.push_back(kPlaceholderMark + std::to_string(i));
    }
    std::vector<char*> pointers;
    for (auto& text : kept.forToolkit)
        pointers.push_back(text.data());
    // The list ends with a null pointer, as argv does.
    pointers.push_back(nullptr);
    return pointers;
}

std::string ArgumentBytes(const wxString& argument)
{
    const std::string text = platform::core::BytesFromText(argument);
    // The mark on its own (size 1), or an index past the kept arguments, is returned as it is.
    if (text.size() > 1 && text[0] == kPlaceholderMark) {
        const size_t index = std::stoul(text.substr(1));
        if (index < Kept().given.size())
            return Kept().given[index];
    }
    return text;
}

}  // namespace platform::app
