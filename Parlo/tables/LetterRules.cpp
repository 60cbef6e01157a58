// Letter-to-sound rules: left context, match text, right context, phonemes.
// One list per leading character; the first rule of a list that applies wins,
// so the order below matters. Each list ends with a record without a match text.
// Contexts: blank = word boundary, # one or more vowels, : zero or more
// consonants, ^ one consonant, . one of BDGJLMNRVWZ, + one of EIY, % a suffix.
#include "Parlo/tables/LetterRules.h"

namespace parlo {

namespace {

// blank, apostrophe and pause characters
const LetterRule PunctuationRules[] = {
    {"", "\n", "", " P4P3 "},  {"", " ", "", " P4P3 "},   {"", "-", "", " P4 "},     {".", "'S", "", "z"},
    {"#:.E", "'S", "", "z"},   {"#", "'S", "", "z"},      {"", "'", "", " P1 "},     {"", ";", "", " P5 "},
    {"", ":", "", " P5 "},     {"", ",", "", " P5 "},     {"", ".", "#", ""},        {"", ".", "^", ""},
    {"", ".", "", " P5P5P4 "}, {"", "?", "", " P5P5P4 "}, {"", "!", "", " P5P5P4 "}, {"", nullptr, "", ""},
};

// letter A
const LetterRule RulesA[] = {
    {"", "A", " ", "AX"},     {" ", "ARE", " ", "AAr"},     {" ", "AR", "O", "AXr"},    {"", "AR", "#", "EHr"},
    {"^", "AS", "#", "EYs"},  {"", "A", "WA", "AX"},        {"", "AW", "", "AO"},       {" :", "ANY", "", "EHnIY"},
    {"", "A", "^+#", "EY"},   {"#:", "ALLY", "", "AXlIY"},  {" ", "AL", "#", "AXl"},    {"", "AGAIN", "", "AXgEHn"},
    {"#:", "AG", "E", "IHj"}, {"", "A", "^+:#", "AE"},      {" :", "A", "^+ ", "EY"},   {"", "A", "^%", "EY"},
    {" ", "ARR", "", "AXr"},  {"", "ARR", "", "AEr"},       {" :", "AR", " ", "AAr"},   {"", "AR", " ", "ER"},
    {"", "AR", "", "AAr"},    {"", "AIR", "", "EHr"},       {"", "AI", "", "EY"},       {"", "AY", "", "EY"},
    {"", "AU", "", "AO"},     {"#:", "AL", " ", "AXl"},     {"#:", "ALS", " ", "AXlz"}, {"", "ALK", "", "AOk"},
    {"", "AL", "^", "AOl"},   {" :", "ABLE", "", "EYbAXl"}, {"", "ABLE", "", "AXbAXl"}, {"", "ANG", "+", "EYnj"},
    {"", "A", "", "AE"},      {"", nullptr, "", ""},
};

// letter B
const LetterRule RulesB[] = {
    {" ", "BE", "^#", "bIH"}, {"", "BEING", "", "bIYIHNG"}, {" ", "BOTH", " ", "bOWTH"}, {" ", "BUS", "#", "bIHz"},
    {"", "BUIL", "", "bIHl"}, {"", "B", "", "b"},           {"", nullptr, "", ""},
};

// letter C
const LetterRule RulesC[] = {
    {" ", "CH", "^", "k"}, {"^E", "CH", "", "k"},    {"", "CH", "", "CH"},   {" S", "CI", "#", "sAY"},
    {"", "CI", "A", "SH"}, {"", "CI", "O", "SH"},    {"", "CI", "EN", "SH"}, {"", "C", "+", "s"},
    {"", "CK", "", "k"},   {"", "COM", "%", "kAHm"}, {"", "C", "", "k"},     {"", nullptr, "", ""},
};

// letter D
const LetterRule RulesD[] = {
    {"#:", "DED", " ", "dIHd"}, {".E", "D", " ", "d"},     {"#:^E", "D", " ", "t"},       {" ", "DE", "^#", "dIH"},
    {" ", "DO", " ", "dUW"},    {" ", "DOES", "", "dAHz"}, {" ", "DOING", "", "dUWIHNG"}, {" ", "DOW", "", "dAW"},
    {"", "DU", "A", "jUW"},     {"", "D", "", "d"},        {"", nullptr, "", ""},
};

// letter E
const LetterRule RulesE[] = {
    {"#:", "E", " ", ""},        {"':^", "E", " ", ""},        {" :", "E", " ", "IY"},     {"#", "ED", " ", "d"},
    {"#:", "E", "D ", ""},       {"", "EV", "ER", "EHv"},      {"", "E", "^%", "IY"},      {"", "ERI", "#", "IYrIY"},
    {"", "ERI", "", "EHrIH"},    {"#:", "ER", "#", "ER"},      {"", "ER", "#", "EHr"},     {"", "ER", "", "ER"},
    {" ", "EVEN", "", "IYvEHn"}, {"#:", "E", "W", ""},         {"T", "EW", "", "UW"},      {"S", "EW", "", "UW"},
    {"R", "EW", "", "UW"},       {"D", "EW", "", "UW"},        {"L", "EW", "", "UW"},      {"Z", "EW", "", "UW"},
    {"N", "EW", "", "UW"},       {"J", "EW", "", "UW"},        {"TH", "EW", "", "UW"},     {"CH", "EW", "", "UW"},
    {"SH", "EW", "", "UW"},      {"", "EW", "", "yUW"},        {"", "E", "O", "IY"},       {"#:S", "ES", " ", "IHz"},
    {"#:C", "ES", " ", "IHz"},   {"#:G", "ES", " ", "IHz"},    {"#:Z", "ES", " ", "IHz"},  {"#:X", "ES", " ", "IHz"},
    {"#:J", "ES", " ", "IHz"},   {"#:CH", "ES", " ", "IHz"},   {"#:SH", "ES", " ", "IHz"}, {"#:", "E", "S ", ""},
    {"#:", "ELY", " ", "lIY"},   {"#:", "EMENT", "", "mEHnt"}, {"", "EFUL", "", "fUHl"},   {"", "EE", "", "IY"},
    {"", "EARN", "", "ERn"},     {" ", "EAR", "^", "ER"},      {"", "EAD", "", "EHd"},     {"#:", "EA", " ", "IYAX"},
    {"", "EA", "SU", "EH"},      {"", "EA", "", "IY"},         {"", "EIGH", "", "EY"},     {"", "EI", "", "IY"},
    {" ", "EYE", "", "AY"},      {"", "EY", "", "IY"},         {"", "EU", "", "yUW"},      {"", "E", "", "EH"},
    {"", nullptr, "", ""},
};

// letter F
const LetterRule RulesF[] = {
    {"", "FUL", "", "fUHl"},
    {"", "F", "", "f"},
    {"", nullptr, "", ""},
};

// letter G
const LetterRule RulesG[] = {
    {"", "GIV", "", "gIHv"}, {" ", "G", "I^", "g"}, {"", "GE", "T", "gEH"}, {"SU", "GGES", "", "gjEHs"},
    {"", "GG", "", "g"},     {" B#", "G", "", "g"}, {"", "G", "+", "j"},    {"", "GREAT", "", "grEYt"},
    {"#", "GH", "", ""},     {"", "G", "", "g"},    {"", nullptr, "", ""},
};

// letter H
const LetterRule RulesH[] = {
    {" ", "HAV", "", "hAEv"}, {" ", "HERE", "", "hIYr"}, {" ", "HOUR", "", "AWER"}, {"", "HOW", "", "hAW"},
    {"", "H", "#", "h"},      {"", "H", "", ""},         {"", nullptr, "", ""},
};

// letter I
const LetterRule RulesI[] = {
    {" ", "IN", "", "IHn"},    {" ", "I", " ", "AY"},   {"", "IN", "D", "AYn"},   {"", "IER", "", "IYER"},
    {"#:R", "IED", "", "IYd"}, {"", "IED", " ", "AYd"}, {"", "IEN", "", "IYEHn"}, {"", "IE", "T", "AYEH"},
    {" :", "I", "%", "AY"},    {"", "I", "%", "IY"},    {"", "IE", "", "IY"},     {"", "I", "^+:#", "IH"},
    {"", "IR", "#", "AYr"},    {"", "IZ", "%", "AYz"},  {"", "IS", "%", "AYz"},   {"", "I", "D%", "AY"},
    {"+^", "I", "^+", "IH"},   {"", "I", "T%", "AY"},   {"#:^", "I", "^+", "IH"}, {"", "I", "^+", "AY"},
    {"", "IR", "", "ER"},      {"", "IGH", "", "AY"},   {"", "ILD", "", "AYld"},  {"", "IGN", " ", "AYn"},
    {"", "IGN", "^", "AYn"},   {"", "IGN", "%", "AYn"}, {"", "IQUE", "", "IYk"},  {"", "I", "", "IH"},
    {"", nullptr, "", ""},
};

// letter J
const LetterRule RulesJ[] = {
    {"", "J", "", "j"},
    {"", nullptr, "", ""},
};

// letter K
const LetterRule RulesK[] = {
    {" ", "K", "N", ""},
    {"", "K", "", "k"},
    {"", nullptr, "", ""},
};

// letter L
const LetterRule RulesL[] = {
    {"", "LO", "C#", "lOW"},  {"L", "L", "", ""}, {"#:^", "L", "%", "AXl"},
    {"", "LEAD", "", "lIYd"}, {"", "L", "", "l"}, {"", nullptr, "", ""},
};

// letter M
const LetterRule RulesM[] = {
    {"", "MOV", "", "mUWv"},
    {"", "M", "", "m"},
    {"", nullptr, "", ""},
};

// letter N
const LetterRule RulesN[] = {
    {"E", "NG", "+", "nj"},     {"", "NG", "R", "NGg"}, {"", "NG", "#", "NGg"},
    {"", "NGL", "%", "NGgAXl"}, {"", "NG", "", "NG"},   {"", "NK", "", "NGk"},
    {" ", "NOW", " ", "nAW"},   {"", "N", "", "n"},     {"", nullptr, "", ""},
};

// letter O
const LetterRule RulesO[] = {
    {"", "OF", " ", "AXv"},      {"", "OROUGH", "", "EROW"},  {"#:", "OR", " ", "ER"},    {"#:", "ORS", " ", "ERz"},
    {"", "OR", "", "AOr"},       {" ", "ONE", "", "wAHn"},    {"", "OW", "", "OW"},       {" ", "OVER", "", "OWvER"},
    {"", "OV", "", "AHv"},       {"", "O", "^%", "OW"},       {"", "O", "^EN", "OW"},     {"", "O", "^I#", "OW"},
    {"", "OL", "D", "OWl"},      {"", "OUGHT", "", "AOt"},    {"", "OUGH", "", "AHf"},    {" ", "OU", "", "AW"},
    {"H", "OU", "S#", "AW"},     {"", "OUS", "", "AXs"},      {"", "OUR", "", "AOr"},     {"", "OULD", "", "UHd"},
    {"^", "OU", "^L", "AH"},     {"", "OUP", "", "UWp"},      {"", "OU", "", "AW"},       {"", "OY", "", "OY"},
    {"", "OING", "", "OWIHNG"},  {"", "OI", "", "OY"},        {"", "OOR", "", "AOr"},     {"", "OOK", "", "UHk"},
    {"", "OOD", "", "UHd"},      {"", "OO", "", "UW"},        {"", "O", "E", "OW"},       {"", "O", " ", "OW"},
    {"", "OA", "", "OW"},        {" ", "ONLY", "", "OWnlIY"}, {" ", "ONCE", "", "wAHns"}, {"", "ON'T", "", "OWnt"},
    {"C", "O", "N", "AA"},       {"", "O", "NG", "AO"},       {" :^", "O", "N", "AH"},    {"I", "ON", "", "AXn"},
    {"#:", "ON", " ", "AXn"},    {"#^", "ON", "", "AXn"},     {"", "O", "ST ", "OW"},     {"", "OF", "^", "AOf"},
    {"", "OTHER", "", "AHDHER"}, {"", "OSS", " ", "AOs"},     {"#:^", "OM", "", "AHm"},   {"", "O", "", "AA"},
    {"", nullptr, "", ""},
};

// letter P
const LetterRule RulesP[] = {
    {"", "PH", "", "f"},      {"", "PEOP", "", "pIYp"}, {"", "POW", "", "pAW"},
    {"", "PUT", " ", "pUHt"}, {"", "P", "", "p"},       {"", nullptr, "", ""},
};

// letter Q
const LetterRule RulesQ[] = {
    {"", "QUAR", "", "kwAOr"},
    {"", "QU", "", "kw"},
    {"", "Q", "", "k"},
    {"", nullptr, "", ""},
};

// letter R
const LetterRule RulesR[] = {
    {" ", "RE", "^#", "rIY"},
    {"", "R", "", "r"},
    {"", nullptr, "", ""},
};

// letter S
const LetterRule RulesS[] = {
    {"", "SH", "", "SH"},     {"#", "SION", "", "ZHAXn"}, {"", "SOME", "", "sAHm"},   {"#", "SUR", "#", "ZHER"},
    {"", "SUR", "#", "SHER"}, {"#", "SU", "#", "ZHUW"},   {"#", "SSU", "#", "SHUW"},  {"#", "SED", " ", "zd"},
    {"#", "S", "#", "z"},     {"", "SAID", "", "sEHd"},   {"^", "SION", "", "SHAXn"}, {"", "S", "S", ""},
    {".", "S", " ", "z"},     {"#:.E", "S", " ", "z"},    {"#:^##", "S", " ", "z"},   {"#:^#", "S", " ", "s"},
    {"U", "S", " ", "s"},     {" :#", "S", " ", "z"},     {" ", "SCH", "#", "sk"},    {" ", "SCH", "", "SH"},
    {"", "S", "C+", ""},      {"#", "SM", "", "zm"},      {"#", "SN", "'", "zAXn"},   {"", "S", "", "s"},
    {"", nullptr, "", ""},
};

// letter T
const LetterRule RulesT[] = {
    {" ", "THE", " ", "DHAX"},    {"", "TO", " ", "tUW"},      {"", "THAT", " ", "DHAEt"},  {" ", "THIS", " ", "DHIHs"},
    {" ", "THEY", "", "DHEY"},    {" ", "THERE", "", "DHEHr"}, {"", "THER", "", "DHER"},    {"", "THEIR", "", "DHEHr"},
    {" ", "THAN", " ", "DHAEn"},  {" ", "THEM", " ", "DHEHm"}, {"", "THESE", " ", "DHIYz"}, {" ", "THEN", "", "DHEHn"},
    {"", "THROUGH", "", "THrUW"}, {"", "THOSE", "", "DHOWz"},  {"", "THOUGH", " ", "DHOW"}, {" ", "THUS", "", "DHAHs"},
    {"", "TH", "", "TH"},         {"#:", "TED", " ", "tIHd"},  {"S", "TI", "#N", "CH"},     {"", "TI", "O", "SH"},
    {"", "TI", "A", "SH"},        {"", "TIEN", "", "SHAXn"},   {"", "TUR", "#", "CHER"},    {"", "TU", "A", "CHUW"},
    {" ", "TWO", "", "tUW"},      {"", "T", "", "t"},          {"", nullptr, "", ""},
};

// letter U
const LetterRule RulesU[] = {
    {" ", "UN", "I", "yUWn"}, {" ", "UN", "", "AHn"},   {" ", "UPON", "", "AXpAOn"}, {"T", "UR", "#", "UHr"},
    {"S", "UR", "#", "UHr"},  {"R", "UR", "#", "UHr"},  {"D", "UR", "#", "UHr"},     {"L", "UR", "#", "UHr"},
    {"Z", "UR", "#", "UHr"},  {"N", "UR", "#", "UHr"},  {"J", "UR", "#", "UHr"},     {"TH", "UR", "#", "UHr"},
    {"CH", "UR", "#", "UHr"}, {"SH", "UR", "#", "UHr"}, {"", "UR", "#", "yUHr"},     {"", "UR", "", "ER"},
    {"", "U", "^ ", "AH"},    {"", "U", "^^", "AH"},    {"", "UY", "", "AY"},        {" G", "U", "#", ""},
    {"G", "U", "%", ""},      {"G", "U", "#", "w"},     {"#N", "U", "", "yUW"},      {"T", "U", "", "UW"},
    {"S", "U", "", "UW"},     {"R", "U", "", "UW"},     {"D", "U", "", "UW"},        {"L", "U", "", "UW"},
    {"Z", "U", "", "UW"},     {"N", "U", "", "UW"},     {"J", "U", "", "UW"},        {"TH", "U", "", "UW"},
    {"CH", "U", "", "UW"},    {"SH", "U", "", "UW"},    {"", "U", "", "yUW"},        {"", nullptr, "", ""},
};

// letter V
const LetterRule RulesV[] = {
    {"", "VIEW", "", "vyUW"},
    {"", "V", "", "v"},
    {"", nullptr, "", ""},
};

// letter W
const LetterRule RulesW[] = {
    {" ", "WERE", "", "wER"},  {"", "WA", "S", "wAA"},   {"", "WA", "T", "wAA"}, {"", "WHERE", "", "WHEHr"},
    {"", "WHAT", "", "WHAAt"}, {"", "WHOL", "", "hOWl"}, {"", "WHO", "", "hUW"}, {"", "WH", "", "WH"},
    {"", "WAR", "", "wAOr"},   {"", "WOR", "^", "wER"},  {"", "WR", "", "r"},    {"", "W", "", "w"},
    {"", nullptr, "", ""},
};

// letter X
const LetterRule RulesX[] = {
    {"", "X", "", "ks"},
    {"", nullptr, "", ""},
};

// letter Y
const LetterRule RulesY[] = {
    {"", "YOUNG", "", "yAHNG"}, {" ", "YOU", "", "yUW"}, {" ", "YES", "", "yEHs"}, {" ", "Y", "", "y"},
    {"#:^", "Y", " ", "IY"},    {"#:^", "Y", "I", "IY"}, {" :", "Y", " ", "AY"},   {" :", "Y", "#", "AY"},
    {" :", "Y", "^+:#", "IH"},  {" :", "Y", "^#", "AY"}, {"", "Y", "", "IH"},      {"", nullptr, "", ""},
};

// letter Z
const LetterRule RulesZ[] = {
    {"", "Z", "", "z"},
    {"", nullptr, "", ""},
};

}  // namespace

// Index 0 holds the blank, apostrophe and pause rules, and indexes 1 to 26 hold the letters A to Z
// in alphabetical order, so the list for T sits at index 20. The lists themselves sit in an
// unnamed namespace, so this table is their only way out of the file. Inserting a list anywhere
// but the end shifts every later index, and each list must keep its closing record with a null
// match text, since nothing here stores a list's length.
const LetterRule* const LetterRules[LetterRuleListCount] = {
    PunctuationRules, RulesA, RulesB, RulesC, RulesD, RulesE, RulesF, RulesG, RulesH,
    RulesI,           RulesJ, RulesK, RulesL, RulesM, RulesN, RulesO, RulesP, RulesQ,
    RulesR,           RulesS, RulesT, RulesU, RulesV, RulesW, RulesX, RulesY, RulesZ,
};

}  // namespace parlo
