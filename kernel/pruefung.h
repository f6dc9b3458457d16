// Programming errors: a debug build reports them at once and stops.
#pragma once

#include <cstdio>
#include <cstdlib>

#ifndef NDEBUG
// The do/while (0) makes the expansion a single statement, so the macro followed by a semicolon
// also fits an unbraced if with an else. The first variadic argument must be a printf format.
#define GLIMMO_PRUEFE(bedingung, ...)                                              \
    do {                                                                           \
        if (!(bedingung)) {                                                        \
            std::fprintf(stderr, "glimmo: programming error at %s:%d: ", __FILE__, \
                         __LINE__);                                                \
            std::fprintf(stderr, __VA_ARGS__);                                     \
            std::fputc('\n', stderr);                                              \
            std::abort();                                                          \
        }                                                                          \
    } while (0)
#else
// Neither the condition nor the message arguments are evaluated here, so they must carry no side
// effects.
#define GLIMMO_PRUEFE(bedingung, ...) ((void)0)
#endif
