// The helper functions that Speech API 5 programs call around the interfaces.
#pragma once
#include "platform/speech/sapi5/Sapi5.h"

namespace platform::speech {

// First token of the category that bears the required attributes, ranked by the
// optional ones with ";VendorPreferred" appended. SPERR_NOT_FOUND when none is left.
HRESULT SpFindBestToken(const WCHAR* categoryId, const WCHAR* required, const WCHAR* optional, ISpObjectToken** token);

HRESULT SpEnumTokens(const WCHAR* categoryId, const WCHAR* required, const WCHAR* optional,
                     IEnumSpObjectTokens** tokens);

// The user's interface language, from the locale settings (LC_ALL, LC_MESSAGES, LANG);
// US English when they name none that is known.
LANGID SpGetUserDefaultUILanguage();

// The description in the given language (the value named by its hexadecimal id),
// else the token's default description. *description is task memory.
HRESULT SpGetDescription(ISpObjectToken* token, WCHAR** description, LANGID language = SpGetUserDefaultUILanguage());

// A stream that writes a RIFF wave file of the given format.
HRESULT SPBindToFile(const WCHAR* fileName, SPFILEMODE mode, ISpStream** stream, const GUID* formatId = nullptr,
                     const WaveFormat* waveFormat = nullptr, std::uint64_t eventInterest = SPFEI_ALL_EVENTS);

}  // namespace platform::speech
