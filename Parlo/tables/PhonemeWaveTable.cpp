// Phoneme codes and the samples that sound them. P1 to P5 are pauses of
// 10, 30, 50, 100 and 200 ms; w and WH share one recording.
#include "Parlo/tables/PhonemeWaveTable.h"

namespace parlo {

const PhonemeWave PhonemeWaveTable[PhonemeCount + 1] = {
    {"P1", 0},  {"P2", 1},  {"P3", 2},  {"P4", 3},  {"P5", 4}, {"AA", 5},  {"AE", 6},  {"AH", 7},
    {"AO", 8},  {"AW", 9},  {"AX", 10}, {"AY", 11}, {"b", 12}, {"CH", 13}, {"d", 14},  {"DH", 15},
    {"EH", 16}, {"ER", 17}, {"EY", 18}, {"f", 19},  {"g", 20}, {"h", 21},  {"IH", 22}, {"IY", 23},
    {"j", 24},  {"k", 25},  {"l", 26},  {"m", 27},  {"n", 28}, {"NG", 29}, {"OW", 30}, {"OY", 31},
    {"p", 32},  {"r", 33},  {"s", 34},  {"SH", 35}, {"t", 36}, {"TH", 37}, {"UH", 38}, {"UW", 39},
    {"v", 40},  {"w", 41},  {"WH", 42}, {"y", 43},  {"z", 44}, {"ZH", 45}, {"", 0},
};

}  // namespace parlo
