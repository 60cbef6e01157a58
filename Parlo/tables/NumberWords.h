#pragma once
// English number words as phoneme strings, each with a trailing blank.

namespace parlo {

extern const char* const CardinalWords[20];    // 0 to 19
extern const char* const OrdinalWords[20];     // 0th to 19th
extern const char* const TensWords[8];         // 20, 30, ... 90
extern const char* const OrdinalTensWords[8];  // 20th, 30th, ... 90th

struct ScaleWord {
    const char* cardinal;
    const char* ordinal;
};
extern const ScaleWord HundredWord;
extern const ScaleWord ThousandWord;
extern const ScaleWord MillionWord;
extern const ScaleWord BillionWord;

extern const char* const NumberAndWord;  // "and" inside a number
extern const char* const MinusWord;
extern const char* const OrdinalMinusWord;
extern const char* const InfinityWord;
extern const char* const PointWord;
extern const char* const DollarWord;
extern const char* const DollarsWord;
extern const char* const MoneyAndWord;  // "and" between dollars and cents
extern const char* const CentWord;
extern const char* const CentsWord;

}  // namespace parlo
