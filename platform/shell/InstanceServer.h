// Listens on the instance socket and receives the files of later starts.
#pragma once

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace platform::shell {

class CInstanceServer {
public:
    // Called on the server's own thread, once per accepted request.
    using FilesHandler = std::function<void(std::vector<std::string> paths)>;

    CInstanceServer() = default;
    ~CInstanceServer();
    CInstanceServer(const CInstanceServer&) = delete;
    CInstanceServer& operator=(const CInstanceServer&) = delete;

    // Binds the socket and starts serving. False when another live instance
    // already listens there (or the socket cannot be made); a socket file left
    // by a program that is gone is replaced.
    bool Start(const std::string& socketPath, FilesHandler handler);
    void Stop();
    bool IsRunning() const { return m_listen >= 0; }

private:
    void Serve();
    void ServeOne(int client);

    std::string m_path;
    FilesHandler m_handler;
    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    std::thread m_thread;
};

// Sends the files to the instance listening at socketPath (relative paths
// made absolute first). True only when that instance confirmed them.
bool HandOverToRunningInstance(const std::string& socketPath, const std::vector<std::string>& paths);

}  // namespace platform::shell
