// The engines render in a process of their own, the engine host, so that an
// engine that crashes, aborts, overruns its memory or hangs on a text costs
// only that request: the caller gets false and goes on. A fresh host serves
// each request, so an engine starts every call from the same state. The host
// program lies beside the module that holds this code (libParlo.so, or a
// program linking the layer), is started without a shell, gets the request on
// its descriptor 3 and answers there; its standard streams are /dev/null, so
// nothing an engine prints reaches the caller's.
#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform::speech {

inline constexpr const char* kEngineHostProgram = "parlo-engine-host";

// Receives the samples of an answer as they arrive; false ends the request.
using HostAudioSink = std::function<bool(const std::int16_t* samples, std::size_t count)>;

// Runs one request (a MessageWriter's bytes) in a new host and waits at most
// `limit` for its end. True when the host carried it out to the end; its data
// frame, if any, is put into *data. The host is gone when the call returns
// (ended, or killed when it failed, overran the limit or the sink refused).
bool RunInEngineHost(std::string_view request, std::chrono::milliseconds limit, const HostAudioSink& audio,
                     std::string* data);

// The time a request for a text of that many bytes may take: a start-up
// allowance plus a share per byte, many times what the engines need.
std::chrono::milliseconds EngineHostTimeLimit(std::size_t textBytes);

// The host program's path: kEngineHostProgram beside this module, unless a
// test chose another program (an empty path restores the real one).
std::string EngineHostProgram();
void SetEngineHostProgram(std::string path);

}  // namespace platform::speech
