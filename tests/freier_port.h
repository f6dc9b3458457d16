// A port on 127.0.0.1 on which nothing listens, for tests of a refused connection.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace glimmo {

inline int freier_port() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adr{};
    adr.sin_family = AF_INET;
    adr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t laenge = sizeof adr;
    ::bind(s, reinterpret_cast<sockaddr*>(&adr), sizeof adr);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&adr), &laenge);
    ::close(s);
    return ntohs(adr.sin_port);
}

}  // namespace glimmo
