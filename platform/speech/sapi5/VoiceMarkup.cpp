/*
 * Turns voice XML into speech runs in one left-to-right pass. ParseVoiceMarkup hands the text to a
 * MarkupReader. Its Read finds each '<', asks MarkupAt what markup starts there, and turns the
 * text between markups into runs with entities decoded. It applies element tags to the current
 * pitch, rate and volume, and speaks CDATA sections unchanged. Element tags are parsed by
 * ParseElementTag, with attribute values decoded by DecodeEntities and numbers read by Number.
 * Three ForwardSearch members remember where the ends of comments, declarations and CDATA sections
 * lie, so repeated openings do not search the rest of the text again.
 */
#include "platform/speech/sapi5/VoiceMarkup.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <optional>

namespace platform::speech {

namespace {

// The defaults match those of a SpeechRun, so text before any element gets the voice's own pitch,
// rate and volume.
struct Settings {
    int pitch = 0;
    int rate = 0;
    int volume = 100;
};

// Tag and attribute names are lowercased when parsed, so lookups use lowercase. `empty` marks a
// self-closing tag such as "<silence msec='500'/>".
struct Tag {
    std::string name;
    bool closing = false;
    bool empty = false;
    std::map<std::string, std::string> attributes;
};

std::string Lower(std::string_view s)
{
    std::string out(s);
    for (auto& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool IsNameChar(char c)
{
    // Letters, digits, '_', '-' and ':' make up tag and attribute names; any other character ends
    // a name.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == ':';
}

// Writes one code point as UTF-8 in one to four bytes; zero, values above 0x10FFFF and surrogates
// become U+FFFD. For example, 0xE9 gives 0xC3 0xA9: 0xC0 | (0xE9 >> 6), then 0x80 | (0xE9 & 0x3F).
void AppendCodePoint(std::string& out, unsigned long c)
{
    if (c == 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        c = 0xFFFD;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The longest reference read, from '&' to ';': "&#x10FFFF;" is ten characters.
constexpr std::size_t kLongestReference = 10;

// Decodes the character references and the five named entities; others stay as written.
std::string DecodeEntities(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == '&') {
            // Only the next few characters can end a reference: looking further would
            // read the rest of the text again at every '&'.
            const auto semi = s.substr(i, kLongestReference + 1).find(';');
            if (semi != std::string_view::npos) {
                // The name lies between '&' and ';'. For "&amp;", semi is 4 and the name is "amp".
                // For "&#x41;", the name is "#x41", read below as hex 41, which gives 'A'.
                const std::string_view name = s.substr(i + 1, semi - 1);
                static const std::map<std::string_view, char> named{
                    {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
                if (auto it = named.find(name); it != named.end()) {
                    out += it->second;
                    i += semi + 1;
                    continue;
                }
                if (name.size() > 1 && name[0] == '#') {
                    const bool hex = name[1] == 'x' || name[1] == 'X';
                    const std::string_view digits = name.substr(hex ? 2 : 1);
                    unsigned long value = 0;
                    auto [end, ec] =
                        std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
                    // The whole digit string must parse, so "&#12a;", "&#x;" and values too large
                    // for unsigned long stay as written.
                    if (ec == std::errc() && end == digits.data() + digits.size() && !digits.empty()) {
                        AppendCodePoint(out, value);
                        i += semi + 1;
                        continue;
                    }
                }
            }
        }
        // Anything not decoded, including the '&' of an unknown or unterminated reference, is
        // copied as is, and scanning resumes at the next character.
        out += s[i++];
    }
    return out;
}

// Where a fixed text next occurs at or after a position. The answer of the last
// search also holds for every later position up to what it found, so that the
// many openings of an unterminated comment share one search to the text's end.
class ForwardSearch {
public:
    ForwardSearch(std::string_view text, std::string_view pattern) : text_(text), pattern_(pattern) {}

    // The cached answer is reused when `at` lies between the last start and what that search
    // found. When nothing was found, found_ is npos, so every later position reuses the failed
    // search.
    std::size_t From(std::size_t at)
    {
        if (!(searched_ && at >= from_ && at <= found_)) {
            from_ = at;
            found_ = text_.find(pattern_, at);
            searched_ = true;
        }
        return found_;
    }

private:
    std::string_view text_;
    std::string_view pattern_;
    bool searched_ = false;
    std::size_t from_ = 0;
    std::size_t found_ = 0;
};

// Parses the element tag that starts at xml[at] == '<'; sets `end` to just past its '>'.
std::optional<Tag> ParseElementTag(std::string_view xml, std::size_t at, std::size_t& end)
{
    // Returns nullopt, leaving `end` untouched, when the text runs out before '>', a name is
    // missing, or an attribute lacks '=' or a quoted value.
    std::size_t i = at + 1;
    Tag tag;
    if (i < xml.size() && xml[i] == '/') {
        tag.closing = true;
        ++i;
    }
    const std::size_t nameStart = i;
    while (i < xml.size() && IsNameChar(xml[i]))
        ++i;
    if (i == nameStart)
        return std::nullopt;
    // Lowercasing makes "<PITCH>" read the same as "<pitch>".
    tag.name = Lower(xml.substr(nameStart, i - nameStart));
    while (i < xml.size()) {
        while (i < xml.size() && std::isspace(static_cast<unsigned char>(xml[i])))
            ++i;
        if (i >= xml.size())
            return std::nullopt;
        if (xml[i] == '>') {
            end = i + 1;
            return tag;
        }
        if (xml[i] == '/' && i + 1 < xml.size() && xml[i + 1] == '>') {
            tag.empty = true;
            end = i + 2;
            return tag;
        }
        const std::size_t attrStart = i;
        while (i < xml.size() && IsNameChar(xml[i]))
            ++i;
        if (i == attrStart)
            return std::nullopt;
        const std::string attr = Lower(xml.substr(attrStart, i - attrStart));
        while (i < xml.size() && std::isspace(static_cast<unsigned char>(xml[i])))
            ++i;
        if (i >= xml.size() || xml[i] != '=')
            return std::nullopt;
        ++i;
        while (i < xml.size() && std::isspace(static_cast<unsigned char>(xml[i])))
            ++i;
        if (i >= xml.size() || (xml[i] != '"' && xml[i] != '\''))
            return std::nullopt;
        const char quote = xml[i++];
        // The value runs to the next matching quote, so it may hold '<', '>' and the other quote
        // character.
        const auto close = xml.find(quote, i);
        if (close == std::string_view::npos)
            return std::nullopt;
        // A repeated attribute keeps its last value.
        tag.attributes[attr] = DecodeEntities(xml.substr(i, close - i));
        i = close + 1;
    }
    return std::nullopt;
}

// Reads a decimal integer attribute. Leading spaces and one '+' are skipped, and reading stops at
// the first non-digit, so "  +5" and "5ms" both give 5. A missing attribute, or a value with no
// leading digits, gives nullopt.
std::optional<int> Number(const Tag& tag, const char* attribute)
{
    auto it = tag.attributes.find(attribute);
    if (it == tag.attributes.end())
        return std::nullopt;
    std::string_view v = it->second;
    while (!v.empty() && v.front() == ' ')
        v.remove_prefix(1);
    if (!v.empty() && v.front() == '+')
        v.remove_prefix(1);
    long value = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    if (ec != std::errc() || end == v.data())
        return std::nullopt;
    // Clamping to plus or minus one million keeps the cast to int exact and keeps the later
    // additions to pitch or rate from overflowing.
    return static_cast<int>(std::clamp<long>(value, -1000000, 1000000));
}

class MarkupReader {
public:
    explicit MarkupReader(std::string_view xml)
        : xml_(xml), commentEnd_(xml, "-->"), declarationEnd_(xml, ">"), characterDataEnd_(xml, "]]>")
    {
    }

    // Linear in the text: a '<' that starts no markup is text and reading goes on
    // just after it, but an element's reading fails at the next '<' outside a quoted
    // value, so no two readings go over the same characters outside their values;
    // and the end of comments, declarations and sections is searched for once for
    // all the openings that run into it.
    std::vector<SpeechRun> Read()
    {
        std::size_t textStart = 0;
        // The search for the next '<' starts at i. After a '<' that begins nothing, i moves one
        // past it; after markup, it moves to markup->end.
        for (std::size_t i = xml_.find('<'); i != std::string_view::npos; i = xml_.find('<', i)) {
            auto markup = MarkupAt(i);
            if (!markup) {  // a '<' that starts no markup is text
                ++i;
                continue;
            }
            // Text is added before the element is applied, so it is spoken with the settings in
            // force before the tag.
            AddText(xml_.substr(textStart, i - textStart));
            if (markup->kind == Markup::Kind::Element)
                Apply(markup->element);
            else if (markup->kind == Markup::Kind::CharacterData)
                AddSpoken(std::string(markup->characterData));
            // textStart moves along with i, so the characters of the markup never reach a run.
            i = textStart = markup->end;
        }
        // The text after the last markup is added here, including any '<' that started nothing.
        AddText(xml_.substr(textStart));
        return std::move(runs_);
    }

private:
    // Skipped covers comments, declarations and processing instructions: they end the text before
    // them but add nothing.
    struct Markup {
        enum class Kind { Element, Skipped, CharacterData } kind = Kind::Skipped;
        Tag element;
        std::string_view characterData;  // spoken as written, never parsed
        std::size_t end = 0;             // just past the markup
    };

    // The markup that starts at xml_[at] == '<', if any.
    std::optional<Markup> MarkupAt(std::size_t at)
    {
        // CDATA is checked before comments and before the general '!' case, since all three begin
        // with '!'.
        constexpr std::string_view kCharacterData = "![CDATA[";
        const std::string_view rest = xml_.substr(at + 1);
        Markup markup;
        if (rest.starts_with(kCharacterData)) {
            // An unterminated section runs to the end of the text: the writer has said
            // that what follows is text, so none of it is read as markup.
            const std::size_t start = at + 1 + kCharacterData.size();
            const std::size_t close = characterDataEnd_.From(start);
            markup.kind = Markup::Kind::CharacterData;
            if (close == std::string_view::npos) {
                markup.characterData = xml_.substr(start);
                markup.end = xml_.size();
            } else {
                markup.characterData = xml_.substr(start, close - start);
                // Adding 3 steps over "]]>", as it does over "-->" below.
                markup.end = close + 3;
            }
            return markup;
        }
        if (rest.starts_with("!--")) {  // a comment
            // An unterminated comment yields nullopt, so its "<!--" is read as text, unlike an
            // unterminated CDATA section.
            const std::size_t close = commentEnd_.From(at + 1);
            if (close == std::string_view::npos)
                return std::nullopt;
            markup.end = close + 3;
            return markup;
        }
        if (rest.starts_with('!') || rest.starts_with('?')) {  // declarations, processing instructions
            const std::size_t close = declarationEnd_.From(at + 1);
            if (close == std::string_view::npos)
                return std::nullopt;
            markup.end = close + 1;
            return markup;
        }
        auto element = ParseElementTag(xml_, at, markup.end);
        if (!element)
            return std::nullopt;
        markup.kind = Markup::Kind::Element;
        markup.element = std::move(*element);
        return markup;
    }

    void AddText(std::string_view raw)
    {
        if (!raw.empty())
            AddSpoken(DecodeEntities(raw));
    }

    // The last run is extended when it is text with the same pitch, rate and volume. So "a<pitch
    // middle='0'>b</pitch>" gives one run "ab", and a silence always starts a new run after it.
    void AddSpoken(std::string text)
    {
        if (text.empty())
            return;
        const Settings& s = current_;
        if (!runs_.empty() && !runs_.back().silence && runs_.back().pitch == s.pitch && runs_.back().rate == s.rate &&
            runs_.back().volume == s.volume) {
            runs_.back().text += text;
            return;
        }
        SpeechRun run;
        run.text = std::move(text);
        run.pitch = s.pitch, run.rate = s.rate, run.volume = s.volume;
        runs_.push_back(std::move(run));
    }

    // Elements other than silence, pitch, rate and volume are ignored, as is a closing silence
    // tag.
    void Apply(const Tag& tag)
    {
        if (tag.name.empty())
            return;
        if (tag.name == "silence" && !tag.closing) {
            SpeechRun run;
            run.silence = true;
            // A missing or unreadable msec gives 0, and the value is held to 0..60000.
            run.silenceMs = std::clamp(Number(tag, "msec").value_or(0), 0, 60000);
            runs_.push_back(run);
            return;
        }
        const bool known = tag.name == "pitch" || tag.name == "rate" || tag.name == "volume";
        if (!known)
            return;
        // A closing tag restores all three settings saved by the latest unclosed opening tag of
        // the same name; one with nothing to match is ignored. Because all three are restored,
        // "<pitch middle='2'><rate speed='3'></pitch>" also undoes the rate change.
        if (tag.closing) {
            auto& stack = stacks_[tag.name];
            if (!stack.empty()) {
                current_ = stack.back();
                stack.pop_back();
            }
            return;
        }
        // A self-closing tag saves nothing, so its change lasts until a closing tag of the same
        // name restores an earlier state, or to the end of the text.
        if (!tag.empty)
            stacks_[tag.name].push_back(current_);
        // The absolute attribute is applied first, the relative one is added, and the sum is held
        // to -10..10. With pitch 3, "<pitch middle='9'>" gives 12 and then 10; "<pitch
        // absmiddle='2' middle='1'>" gives 3.
        if (tag.name == "pitch") {
            if (auto v = Number(tag, "absmiddle"))
                current_.pitch = *v;
            if (auto v = Number(tag, "middle"))
                current_.pitch += *v;
            current_.pitch = std::clamp(current_.pitch, -10, 10);
        } else if (tag.name == "rate") {
            if (auto v = Number(tag, "absspeed"))
                current_.rate = *v;
            if (auto v = Number(tag, "speed"))
                current_.rate += *v;
            current_.rate = std::clamp(current_.rate, -10, 10);
        } else {
            if (auto v = Number(tag, "level"))
                current_.volume = std::clamp(*v, 0, 100);
        }
    }

    std::string_view xml_;
    ForwardSearch commentEnd_;
    ForwardSearch declarationEnd_;
    ForwardSearch characterDataEnd_;
    Settings current_;
    // Each element name has its own stack of the settings to restore at its closing tags.
    std::map<std::string, std::vector<Settings>> stacks_;
    std::vector<SpeechRun> runs_;
};

}  // namespace

std::vector<SpeechRun> ParseVoiceMarkup(std::string_view xml)
{
    return MarkupReader(xml).Read();
}

// Gives no runs for empty text, otherwise one run with default settings; the text is taken as
// written, with no entities decoded.
std::vector<SpeechRun> PlainSpeech(std::string_view text)
{
    if (text.empty())
        return {};
    SpeechRun run;
    run.text = std::string(text);
    return {run};
}

}  // namespace platform::speech
