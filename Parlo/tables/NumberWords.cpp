/*
 * Defines the phoneme strings that NumberSpeech.cpp plays for English numbers: words for 0 to 19,
 * the tens, the scale words and the joining words. Each string ends with a blank, which
 * PlayPhonemeString skips, so words can be played back to back.
 */
#include "Parlo/tables/NumberWords.h"

namespace parlo {

// Indexed by value; it also supplies the hundreds multiplier, so 1500 plays entry 15 and then the
// hundred word.
const char* const CardinalWords[20] = {
    "zIHrOW ",   "wAHn ",     "tUW ",       "THrIY ",       "fOWr ",      "fAYv ",     "sIHks ",
    "sEHvAXn ",  "EYt ",      "nAYn ",      "tEHn ",        "IYlEHvAXn ", "twEHlv ",   "THERtIYn ",
    "fOWrtIYn ", "fIHftIYn ", "sIHkstIYn ", "sEHvEHntIYn ", "EYtIYn ",    "nAYntIYn ",
};

const char* const OrdinalWords[20] = {
    "zIHrOWEHTH ", "fERst ",      "sEHkAHnd ",    "THERd ",         "fOWrTH ",      "fIHfTH ",     "sIHksTH ",
    "sEHvEHnTH ",  "EYtTH ",      "nAYnTH ",      "tEHnTH ",        "IYlEHvEHnTH ", "twEHlvTH ",   "THERtIYnTH ",
    "fAOrtIYnTH ", "fIHftIYnTH ", "sIHkstIYnTH ", "sEHvEHntIYnTH ", "EYtIYnTH ",    "nAYntIYnTH ",
};

// Entry 0 is twenty: the index is (value - 20) / 10, so 47 picks entry 2.
const char* const TensWords[8] = {
    "twEHntIY ", "THERtIY ", "fAOrtIY ", "fIHftIY ", "sIHkstIY ", "sEHvEHntIY ", "EYtIY ", "nAYntIY ",
};

const char* const OrdinalTensWords[8] = {
    "twEHntIYEHTH ", "THERtIYEHTH ",    "fOWrtIYEHTH ", "fIHftIYEHTH ",
    "sIHkstIYEHTH ", "sEHvEHntIYEHTH ", "EYtIYEHTH ",   "nAYntIYEHTH ",
};

// The ordinal form is played only when the number ends on the scale word.
const ScaleWord HundredWord = {"hAHndrEHd ", "hAHndrEHdTH "};
const ScaleWord ThousandWord = {"THAWzAEnd ", "THAWzAEndTH "};
const ScaleWord MillionWord = {"mIHlIYAXn ", "mIHlIYAXnTH "};
const ScaleWord BillionWord = {"bIHlIYAXn ", "bIHlIYAXnTH "};

const char* const NumberAndWord = "AEnd ";
const char* const MinusWord = "mAYnAHs ";
const char* const OrdinalMinusWord = "mAHnAXs ";
const char* const InfinityWord = "IHnfIHnIHtIY ";
const char* const PointWord = "pOYnt ";
const char* const DollarWord = "dAAlER ";
const char* const DollarsWord = "dAAlAArz ";
const char* const MoneyAndWord = "AAnd ";
const char* const CentWord = "sEHnt ";
const char* const CentsWord = "sEHnts ";

}  // namespace parlo
