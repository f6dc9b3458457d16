// The replaced global operator new and delete of the game host's test program,
// counting the blocks allocated. They live in a file of their own: where their
// bodies are visible beside the code that allocates, the compiler inlines the
// delete's free() into a container and takes it for a mismatch with new.
#include "tests/sdl_neue_bloecke.h"

#include <cstdlib>
#include <new>

std::atomic<int64_t> neue_bloecke{0};

void* operator new(std::size_t n) {
    ++neue_bloecke;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
