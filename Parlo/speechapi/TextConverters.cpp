#include "Parlo/speechapi/TextConverters.h"

#include <cstring>

namespace parlo {

namespace {
speech::WCHAR* g_wide = nullptr;
char* g_narrow = nullptr;
}  // namespace

const speech::WCHAR* AnsiToWide(const char* text) {
  delete[] g_wide;
  const std::size_t units = std::strlen(text) + 1;  // a byte never becomes more than one unit
  g_wide = new speech::WCHAR[units];
  speech::MultiByteToWideChar(speech::CP_ACP, 0, text, -1, g_wide, static_cast<int>(units));
  return g_wide;
}

const char* WideToAnsi(const speech::WCHAR* text) {
  delete[] g_narrow;
  const std::size_t bytes = 6 * speech::WideLength(text) + 1;
  g_narrow = new char[bytes];
  speech::WideCharToMultiByte(speech::CP_ACP, 0, text, -1, g_narrow, static_cast<int>(bytes), nullptr, nullptr);
  return g_narrow;
}

}  // namespace parlo
