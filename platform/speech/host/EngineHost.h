// The engines render outside the caller's process, so that an engine that
// crashes, aborts, overruns its memory or hangs on a text costs only that
// request: the caller gets false and goes on. The engine host program lies
// beside the module that holds this code (libParlo.so, or a program linking
// the layer); one host per caller process is started on first use, without a
// shell, with /dev/null for its standard streams (nothing an engine prints
// reaches the caller's) and none of the caller's descriptors but its control
// channel. It loads each engine once and forks a worker for every request, so
// every request starts from the same engine state, and a worker's failure ends
// only that worker. The host ends when the caller's process does.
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

// What a request needs loaded: the engine (request::kEspeak, request::kFlite)
// and, for flite, the voice ("" for none).
struct EngineToLoad {
    std::string_view engine;
    std::string_view voice;
};

// Runs one request (a MessageWriter's bytes) in a worker of the host and waits
// at most `limit` for its end. True when the worker carried it out to the end;
// its data frame, if any, is put into *data. A worker that fails, overruns the
// limit or whose audio the sink refuses is left to end (its own alarm ends it
// at the limit); a host that does not answer in time is ended and replaced at
// the next request.
bool RunInEngineHost(EngineToLoad load, std::string_view request, std::chrono::milliseconds limit,
                     const HostAudioSink& audio, std::string* data);

// The time a request for a text of that many bytes may take: a start-up
// allowance plus a share per byte, many times what the engines need.
std::chrono::milliseconds EngineHostTimeLimit(std::size_t textBytes);

// The host program's path: kEngineHostProgram beside this module, unless a
// test chose another program (an empty path restores the real one). The next
// request starts a host of the program then in force.
std::string EngineHostProgram();
void SetEngineHostProgram(std::string path);

}  // namespace platform::speech
