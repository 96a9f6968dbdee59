#pragma once

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <thread>

namespace test {

/// Answers HEAD requests on loopback with the given responses in turn, and says nothing after the last.
class LoopbackServer {
public:
    explicit LoopbackServer(std::vector<std::string> responses) : _socket(socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_EQ(bind(_socket, generic, size) | listen(_socket, 1) | getsockname(_socket, generic, &size), 0);
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
        _thread = std::jthread([this, responses] {
            for (const std::string& response : responses) {
                const int client = accept(_socket, nullptr, nullptr);
                std::string request(1024, '\0');
                EXPECT_TRUE(read(client, request.data(), request.size()) > 0 && request.starts_with("HEAD / "));
                EXPECT_GT(write(client, response.data(), response.size()), 0);
                close(client);
            }
        });
    }
    ~LoopbackServer()
    {
        // Wakes a thread that still waits for a request.
        shutdown(_socket, SHUT_RDWR);
        _thread.join();
        close(_socket);
    }

    std::string url;

private:
    int _socket;
    std::jthread _thread;
};

} // namespace test
