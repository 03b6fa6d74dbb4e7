// Loaded into a real game ahead of its own libraries, to give it the slow start of a busy machine: every GL context
// takes three seconds more to make. It calls on nothing but the C library, so that it may come before the
// sanitizers' runtime.
#include <dlfcn.h>

#include <ctime>

extern "C" void* SDL_GL_CreateContext(void* window) {
    constexpr timespec kDelay{.tv_sec = 3, .tv_nsec = 0};
    using CreateContext = void* (*)(void*);
    const auto create = reinterpret_cast<CreateContext>(dlsym(RTLD_NEXT, "SDL_GL_CreateContext"));
    nanosleep(&kDelay, nullptr);
    return create(window);
}
