/*
 * Scans the text for backslashes and turns it into a list of runs. Text between tags is gathered
 * into text runs, each "\pau=N\" tag becomes a pause run, other tags are dropped, and a doubled
 * backslash stands for one. For example, "Hi\pau=500\there" yields the text "Hi", a pause of 500
 * ms and the text "there".
 */
#include "platform/speech/sapi4/TaggedText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace platform::speech {

namespace {

void AddText(std::vector<TaggedRun>& runs, std::string_view text)
{
    if (text.empty())
        return;
    // Text joins the last run unless that run is a pause, so text split only by "\\" or by a
    // dropped tag stays one run: "a\\b" becomes the single run "a\b".
    if (!runs.empty() && !runs.back().pause) {
        runs.back().text += text;
        return;
    }
    TaggedRun run;
    run.text = std::string(text);
    runs.push_back(std::move(run));
}

bool IsTagStart(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) || c == '!';
}

}  // namespace

std::vector<TaggedRun> ParseTaggedText(std::string_view text)
{
    std::vector<TaggedRun> runs;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '\\') {
            ++i;
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '\\') {  // an escaped backslash
            AddText(runs, text.substr(start, i + 1 - start));
            i = start = i + 2;
            continue;
        }
        const auto close = text.find('\\', i + 1);
        // A backslash stays in the text as it is when no letter or "!" follows it, or when no
        // later backslash closes the tag.
        if (i + 1 >= text.size() || !IsTagStart(text[i + 1]) || close == std::string_view::npos) {
            ++i;  // not a tag: the backslash is text
            continue;
        }
        AddText(runs, text.substr(start, i - start));
        std::string tag(text.substr(i + 1, close - i - 1));
        for (auto& c : tag)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (tag.rfind("pau=", 0) == 0) {
            long ms = 0;
            // A value that does not parse leaves ms at 0, so "\pau=x\" is a pause of 0 ms.
            // "\pau=90000\" is clamped to 60000, and a negative value is clamped to 0.
            std::from_chars(tag.data() + 4, tag.data() + tag.size(), ms);
            TaggedRun pause;
            pause.pause = true;
            pause.pauseMs = static_cast<int>(std::clamp<long>(ms, 0, 60000));
            runs.push_back(pause);
        }
        i = start = close + 1;
    }
    AddText(runs, text.substr(start));
    return runs;
}

}  // namespace platform::speech
