/*
 * Turns digit runs in the reader's window into spoken English numbers. ReadNumber and ReadMoney
 * consume characters from t.reader and build a 32-bit value that wraps on long input.
 * NumberToPhonemes then peels off billions, millions, thousands, hundreds, tens and units in that
 * order, calling CardinalToPhonemes for each scale's multiplier. The ordinal flag changes only the
 * last word played, so 21st plays the cardinal tens word and then the ordinal units word.
 */
#include "Parlo/translator/NumberSpeech.h"

#include "Parlo/tables/NumberWords.h"
#include "Parlo/translator/CharacterClasses.h"
#include "Parlo/translator/PhonemePlayer.h"

namespace parlo {

namespace {

// value * 10 + digit modulo 2^32, read back as a signed number: long digit
// runs wrap instead of overflowing.
std::int32_t AppendDigit(std::int32_t value, unsigned char digit)
{
    // Unsigned arithmetic keeps the wrap defined: the digits 4294967295 end as -1 once cast back.
    const std::uint32_t wrapped = static_cast<std::uint32_t>(value) * 10u + static_cast<std::uint32_t>(digit - '0');
    return static_cast<std::int32_t>(wrapped);
}

std::int32_t Negate(std::int32_t value)
{
    // Only the most negative value maps to itself and stays negative.
    return static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(value));
}

// The expected suffix depends on the last digit alone: 23 expects RD and 40 expects TH. It is
// upper case because the input is compared after ToUpper.
const char* OrdinalSuffix(unsigned char lastDigit)
{
    switch (lastDigit) {
    case '1':
        return "ST";
    case '2':
        return "ND";
    case '3':
        return "RD";
    default:
        return "TH";
    }
}

// Leaves the reader on the first character that is not a digit.
void SpellDigitsWhileAdvancing(Translation& t)
{
    while (IsDigit(t.reader.Current())) {
        SpellCharacter(t, t.reader.Current());
        t.reader.Advance();
    }
}

struct Scale {
    std::int32_t size;
    const ScaleWord* word;
};

// Speaks value / scale before the scale word; returns false when nothing remains.
bool SpeakScale(Translation& t, std::int32_t& value, const Scale& scale, bool ordinal)
{
    // The multiplier is below 1000 here, at most 2 for billions, so this call never reaches
    // SpeakScale again.
    CardinalToPhonemes(t, value / scale.size);
    value %= scale.size;
    // On an exact multiple the scale word ends the number in its ordinal form, so 3000th plays
    // three and then the ordinal thousand word.
    if (value == 0) {
        PlayPhonemeString(t, ordinal ? scale.word->ordinal : scale.word->cardinal);
        return false;
    }
    PlayPhonemeString(t, scale.word->cardinal);
    // A remainder below 100 is joined by "and": 2005 plays two thousand and five.
    if (value < 100)
        PlayPhonemeString(t, NumberAndWord);
    return true;
}

// Values from 1100 to 1999 are spoken as hundreds ("eleven hundred").
bool SpokenInThousands(std::int32_t value)
{
    // 1050 stays one thousand and fifty, while 1100 to 1999 fall through to the hundreds branch
    // with value / 100 from 11 to 19.
    return (value >= 1000 && value <= 1099) || value >= 2000;
}

void NumberToPhonemes(Translation& t, std::int32_t value, bool ordinal)
{
    if (value < 0) {
        PlayPhonemeString(t, ordinal ? OrdinalMinusWord : MinusWord);
        value = Negate(value);
        if (value < 0) {  // the most negative value has no positive counterpart
            PlayPhonemeString(t, InfinityWord);
            return;
        }
    }
    // Each step returns once it has consumed the whole value; otherwise value now holds only the
    // remainder.
    if (value >= 1000000000 && !SpeakScale(t, value, {1000000000, &BillionWord}, ordinal))
        return;
    if (value >= 1000000 && !SpeakScale(t, value, {1000000, &MillionWord}, ordinal))
        return;
    if (SpokenInThousands(value) && !SpeakScale(t, value, {1000, &ThousandWord}, ordinal))
        return;
    if (value >= 100) {
        PlayPhonemeString(t, CardinalWords[value / 100]);
        value %= 100;
        if (value == 0) {
            PlayPhonemeString(t, ordinal ? HundredWord.ordinal : HundredWord.cardinal);
            return;
        }
        PlayPhonemeString(t, HundredWord.cardinal);
    }
    if (value >= 20) {
        // Maps 20 to 99 onto the TensWords indices 0 to 7.
        const int tens = (value - 20) / 10;
        value %= 10;
        if (value == 0) {
            PlayPhonemeString(t, ordinal ? OrdinalTensWords[tens] : TensWords[tens]);
            return;
        }
        PlayPhonemeString(t, TensWords[tens]);
    }
    // value is now 0 to 19, and it is 0 only when the whole number was 0, because each earlier
    // step returns on a zero remainder.
    PlayPhonemeString(t, ordinal ? OrdinalWords[value] : CardinalWords[value]);
}

}  // namespace

void CardinalToPhonemes(Translation& t, std::int32_t value)
{
    NumberToPhonemes(t, value, false);
}

void OrdinalToPhonemes(Translation& t, std::int32_t value)
{
    NumberToPhonemes(t, value, true);
}

void ReadNumber(Translation& t)
{
    unsigned char lastDigit = t.reader.Current();
    std::int32_t value = lastDigit - '0';
    t.reader.Advance();
    while (IsDigit(t.reader.Current())) {
        lastDigit = t.reader.Current();
        value = AppendDigit(value, lastDigit);
        t.reader.Advance();
    }

    const char* suffix = OrdinalSuffix(lastDigit);
    // This is an ordinal only when the two next characters, in either case, form the suffix and
    // nothing alphanumeric follows: 21st is an ordinal, but 21stx is a cardinal followed by
    // spelled letters.
    if (ToUpper(t.reader.Current()) == suffix[0] && ToUpper(t.reader.Next()) == suffix[1] &&
        !IsLetter(t.reader.NextNext()) && !IsDigit(t.reader.NextNext())) {
        OrdinalToPhonemes(t, value);
        t.reader.Advance();
        t.reader.Advance();
        return;
    }
    CardinalToPhonemes(t, value);

    // A point counts as decimal only before a digit; the decimals are spelled one by one, so 3.14
    // plays three, point, then the names of 1 and 4.
    if (t.reader.Current() == '.' && IsDigit(t.reader.Next())) {
        PlayPhonemeString(t, PointWord);
        t.reader.Advance();
        SpellDigitsWhileAdvancing(t);
    }
    while (IsLetter(t.reader.Current())) {
        SpellCharacter(t, t.reader.Current());
        t.reader.Advance();
    }
}

void ReadMoney(Translation& t)
{
    // Commas are skipped anywhere in the digit run, so $1,250 is read as 1250.
    std::int32_t value = 0;
    t.reader.Advance();  // past "$"
    for (;;) {
        const unsigned char c = t.reader.Current();
        if (IsDigit(c))
            value = AppendDigit(value, c);
        else if (c != ',')
            break;
        t.reader.Advance();
    }
    CardinalToPhonemes(t, value);

    if (t.reader.Current() == '.' && IsDigit(t.reader.Next())) {
        t.reader.Advance();                                               // past "."
        // Here Current is the first decimal: $3.05 plays three dollars and five cents.
        if (IsDigit(t.reader.Next()) && !IsDigit(t.reader.NextNext())) {  // exactly two decimals
            PlayPhonemeString(t, value == 1 ? DollarWord : DollarsWord);
            const unsigned char tens = t.reader.Current(), units = t.reader.Next();
            t.reader.Advance();
            t.reader.Advance();
            // $5.00 ends after the dollar word, with no cents.
            if (tens == '0' && units == '0')
                return;
            const std::int32_t cents = (tens - '0') * 10 + (units - '0');
            PlayPhonemeString(t, MoneyAndWord);
            CardinalToPhonemes(t, cents);
            PlayPhonemeString(t, cents == 1 ? CentWord : CentsWord);
            return;
        }
        // Any other number of decimals is spelled after point and followed by the plural dollar
        // word, as in $2.5 or $2.505.
        PlayPhonemeString(t, PointWord);
        SpellDigitsWhileAdvancing(t);
        PlayPhonemeString(t, DollarsWord);
        return;
    }
    PlayPhonemeString(t, value == 1 ? DollarWord : DollarsWord);
}

}  // namespace parlo
