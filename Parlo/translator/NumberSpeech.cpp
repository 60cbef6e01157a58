#include "Parlo/translator/NumberSpeech.h"

#include "Parlo/tables/NumberWords.h"
#include "Parlo/translator/CharacterClasses.h"
#include "Parlo/translator/PhonemePlayer.h"
#include "Parlo/translator/TextReader.h"

namespace parlo {

namespace {

// value * 10 + digit modulo 2^32, read back as a signed number: long digit
// runs wrap instead of overflowing.
std::int32_t AppendDigit(std::int32_t value, unsigned char digit)
{
    const std::uint32_t wrapped = static_cast<std::uint32_t>(value) * 10u + static_cast<std::uint32_t>(digit - '0');
    return static_cast<std::int32_t>(wrapped);
}

std::int32_t Negate(std::int32_t value)
{
    return static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(value));
}

const char* OrdinalSuffix(unsigned char lastDigit)
{
    switch (lastDigit) {
    case '1': return "ST";
    case '2': return "ND";
    case '3': return "RD";
    default: return "TH";
    }
}

void SpellDigitsWhileAdvancing()
{
    while (IsDigit(CurrentChar())) {
        SpellCharacter(CurrentChar());
        AdvanceLookahead();
    }
}

struct Scale {
    std::int32_t size;
    const ScaleWord* word;
};

// Speaks value / scale before the scale word; returns false when nothing remains.
bool SpeakScale(std::int32_t& value, const Scale& scale, bool ordinal)
{
    CardinalToPhonemes(value / scale.size);
    value %= scale.size;
    if (value == 0) {
        PlayPhonemeString(ordinal ? scale.word->ordinal : scale.word->cardinal);
        return false;
    }
    PlayPhonemeString(scale.word->cardinal);
    if (value < 100)
        PlayPhonemeString(NumberAndWord);
    return true;
}

// Values from 1100 to 1999 are spoken as hundreds ("eleven hundred").
bool SpokenInThousands(std::int32_t value) { return (value >= 1000 && value <= 1099) || value >= 2000; }

void NumberToPhonemes(std::int32_t value, bool ordinal)
{
    if (value < 0) {
        PlayPhonemeString(ordinal ? OrdinalMinusWord : MinusWord);
        value = Negate(value);
        if (value < 0) { // the most negative value has no positive counterpart
            PlayPhonemeString(InfinityWord);
            return;
        }
    }
    if (value >= 1000000000 && !SpeakScale(value, {1000000000, &BillionWord}, ordinal))
        return;
    if (value >= 1000000 && !SpeakScale(value, {1000000, &MillionWord}, ordinal))
        return;
    if (SpokenInThousands(value) && !SpeakScale(value, {1000, &ThousandWord}, ordinal))
        return;
    if (value >= 100) {
        PlayPhonemeString(CardinalWords[value / 100]);
        value %= 100;
        if (value == 0) {
            PlayPhonemeString(ordinal ? HundredWord.ordinal : HundredWord.cardinal);
            return;
        }
        PlayPhonemeString(HundredWord.cardinal);
    }
    if (value >= 20) {
        const int tens = (value - 20) / 10;
        value %= 10;
        if (value == 0) {
            PlayPhonemeString(ordinal ? OrdinalTensWords[tens] : TensWords[tens]);
            return;
        }
        PlayPhonemeString(TensWords[tens]);
    }
    PlayPhonemeString(ordinal ? OrdinalWords[value] : CardinalWords[value]);
}

} // namespace

void CardinalToPhonemes(std::int32_t value) { NumberToPhonemes(value, false); }

void OrdinalToPhonemes(std::int32_t value) { NumberToPhonemes(value, true); }

void ReadNumber()
{
    unsigned char lastDigit = CurrentChar();
    std::int32_t value = lastDigit - '0';
    AdvanceLookahead();
    while (IsDigit(CurrentChar())) {
        lastDigit = CurrentChar();
        value = AppendDigit(value, lastDigit);
        AdvanceLookahead();
    }

    const char* suffix = OrdinalSuffix(lastDigit);
    if (ToUpper(CurrentChar()) == suffix[0] && ToUpper(NextChar()) == suffix[1] && !IsLetter(NextNextChar()) &&
        !IsDigit(NextNextChar())) {
        OrdinalToPhonemes(value);
        AdvanceLookahead();
        AdvanceLookahead();
        return;
    }
    CardinalToPhonemes(value);

    if (CurrentChar() == '.' && IsDigit(NextChar())) {
        PlayPhonemeString(PointWord);
        AdvanceLookahead();
        SpellDigitsWhileAdvancing();
    }
    while (IsLetter(CurrentChar())) {
        SpellCharacter(CurrentChar());
        AdvanceLookahead();
    }
}

void ReadMoney()
{
    std::int32_t value = 0;
    AdvanceLookahead(); // past "$"
    for (;;) {
        const unsigned char c = CurrentChar();
        if (IsDigit(c))
            value = AppendDigit(value, c);
        else if (c != ',')
            break;
        AdvanceLookahead();
    }
    CardinalToPhonemes(value);

    if (CurrentChar() == '.' && IsDigit(NextChar())) {
        AdvanceLookahead(); // past "."
        if (IsDigit(NextChar()) && !IsDigit(NextNextChar())) { // exactly two decimals
            PlayPhonemeString(value == 1 ? DollarWord : DollarsWord);
            const unsigned char tens = CurrentChar(), units = NextChar();
            AdvanceLookahead();
            AdvanceLookahead();
            if (tens == '0' && units == '0')
                return;
            const std::int32_t cents = (tens - '0') * 10 + (units - '0');
            PlayPhonemeString(MoneyAndWord);
            CardinalToPhonemes(cents);
            PlayPhonemeString(cents == 1 ? CentWord : CentsWord);
            return;
        }
        PlayPhonemeString(PointWord);
        SpellDigitsWhileAdvancing();
        PlayPhonemeString(DollarsWord);
        return;
    }
    PlayPhonemeString(value == 1 ? DollarWord : DollarsWord);
}

} // namespace parlo
