/*
 * Text edits for desktop entries and mimeapps.list. An INI text is split at each '\n' into lines
 * tagged with their section, edited in place by SetIniValue and joined back with a newline after
 * every line, so lines it does not touch keep their text. QuoteExecArgument and XmlEscape escape
 * single values for the files written elsewhere.
 */
#include "platform/shell/DesktopEntry.h"

#include <sstream>

namespace platform::shell {
namespace {

// A header line carries the section it opens, so a search by section also meets the header, which
// KeyOf then rejects.
struct IniLine {
    std::string text;
    std::string section;  // the section the line belongs to ("" before any)
};

// A line is a header only when it starts with '[' and ends with ']' exactly, with no trimming, so
// "[A] " stays in the section before it.
std::vector<IniLine> SplitIni(const std::string& text)
{
    std::vector<IniLine> lines;
    std::istringstream in(text);
    std::string line, section;
    while (std::getline(in, line)) {
        if (!line.empty() && line.front() == '[' && line.back() == ']')
            section = line.substr(1, line.size() - 2);
        lines.push_back({line, section});
    }
    return lines;
}

// Empty for comments, headers and lines without '='; blanks after the key are dropped but not
// before it, so "MimeType = x" gives "MimeType".
std::string KeyOf(const std::string& line)
{
    const auto eq = line.find('=');
    if (eq == std::string::npos || line.empty() || line[0] == '#' || line[0] == '[')
        return {};
    std::string key = line.substr(0, eq);
    while (!key.empty() && key.back() == ' ')
        key.pop_back();
    return key;
}

// Called only on lines KeyOf accepted, so '=' is present; leading blanks go, trailing ones stay:
// "k = a; " gives "a; ".
std::string ValueOf(const std::string& line)
{
    std::string value = line.substr(line.find('=') + 1);
    while (!value.empty() && value.front() == ' ')
        value.erase(0, 1);
    return value;
}

// Empty items are dropped, so "a;;b;" gives a and b.
std::vector<std::string> SplitList(const std::string& value)
{
    std::vector<std::string> items;
    std::istringstream in(value);
    std::string item;
    while (std::getline(in, item, ';'))
        if (!item.empty())
            items.push_back(item);
    return items;
}

// Sets key in section through edit(old value or nullopt) -> new value or nullopt (keep).
template <typename Edit>
void SetIniValue(std::vector<IniLine>& lines, const std::string& section, const std::string& key, Edit edit)
{
    // Ends as the index of the last line tagged with the section, where a new key is placed when
    // none matches.
    int lastOfSection = -1;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].section != section)
            continue;
        lastOfSection = static_cast<int>(i);
        // Only the first matching key is edited; later duplicates stay as they are.
        if (KeyOf(lines[i].text) == key) {
            // A returned value rewrites the whole line as key=value, dropping its spacing; nullopt
            // leaves it unchanged.
            if (auto value = edit(std::optional<std::string>(ValueOf(lines[i].text))))
                lines[i].text = key + "=" + *value;
            return;
        }
    }
    auto value = edit(std::nullopt);
    if (!value)
        return;
    // The section is missing: a blank line is added before the new header unless the text is empty
    // or already ends in a blank line.
    if (lastOfSection < 0) {
        if (!lines.empty() && !lines.back().text.empty())
            lines.push_back({"", lines.back().section});
        lines.push_back({"[" + section + "]", section});
        lines.push_back({key + "=" + *value, section});
        return;
    }
    // Insert after the last non-blank line of the section.
    int at = lastOfSection;
    // Steps back over blank lines ending the section. E.g. lines [S], a=1, "", [T]: lastOfSection
    // is 2, at drops to 1 and the key lands at index 2, keeping the blank line before [T].
    while (at > 0 && lines[at].text.empty() && lines[at - 1].section == section)
        --at;
    lines.insert(lines.begin() + at + 1, {key + "=" + *value, section});
}

}  // namespace

std::optional<std::string> QuoteExecArgument(const std::string& argument)
{
    // An empty argument is still quoted so that it stays one argument.
    bool needsQuotes = argument.empty();
    std::string quoted;
    for (const char c : argument) {
        const unsigned char u = static_cast<unsigned char>(c);
        // A tab, line break or any other control byte refuses the whole argument; bytes from 0x80
        // up pass as they are.
        if (u < 0x20 || u == 0x7f)
            return std::nullopt;
        switch (c) {
        case '"':
        case '`':
        case '$':
        case '\\':
            // Inside quotes these take a backslash; the desktop-entry string
            // rules then double every backslash once more.
            quoted += c == '\\' ? "\\\\\\\\" : std::string("\\\\") + c;
            needsQuotes = true;
            break;
        case '%':
            // Doubled so that it is not read as a field code such as %f; on its own it needs no
            // quotes.
            quoted += "%%";
            break;
        case ' ':
        case '\'':
        case '>':
        case '<':
        case '~':
        case '|':
        case '&':
        case ';':
        case '*':
        case '?':
        case '#':
        case '(':
        case ')':
        case '=':
            // Kept as it is, but the argument is quoted: /a b/x gives "/a b/x".
            quoted += c;
            needsQuotes = true;
            break;
        default:
            quoted += c;
        }
    }
    return needsQuotes ? "\"" + quoted + "\"" : quoted;
}

// All five XML special characters are escaped, so the result fits element text and attributes in
// either quote; other bytes pass unchanged.
std::string XmlEscape(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::optional<std::string> FindIniValue(const std::string& text, const std::string& section, const std::string& key)
{
    // The first line in the section with that key wins; an empty value gives an empty string, not
    // nullopt.
    for (const auto& line : SplitIni(text))
        if (line.section == section && KeyOf(line.text) == key)
            return ValueOf(line.text);
    return std::nullopt;
}

std::string UpdateMimeAppsList(const std::string& text, const std::string& mimeType, const std::string& desktopId,
                               bool onlyWhenUnset)
{
    auto lines = SplitIni(text);
    SetIniValue(lines, "Default Applications", mimeType,
                [&](const std::optional<std::string>& old) -> std::optional<std::string> {
                    // An existing default headed by another id is kept; an empty list, or one
                    // headed by desktopId, becomes desktopId alone.
                    if (old && onlyWhenUnset) {
                        const auto ids = SplitList(*old);
                        if (!ids.empty() && ids.front() != desktopId)
                            return std::nullopt;
                    }
                    return desktopId + ";";
                });
    SetIniValue(lines, "Added Associations", mimeType,
                [&](const std::optional<std::string>& old) -> std::optional<std::string> {
                    // desktopId goes first and the other ids follow in their order without repeats
                    // of it: "b;a;" with desktopId a gives "a;b;".
                    std::string list = desktopId + ";";
                    if (old)
                        for (const auto& id : SplitList(*old))
                            if (id != desktopId)
                                list += id + ";";
                    return list;
                });
    std::string out;
    // Each line gets a newline, so the result ends with one even when the input did not.
    for (const auto& line : lines)
        out += line.text + "\n";
    return out;
}

}  // namespace platform::shell
