// Loaded into a program with LD_PRELOAD, stops it with a message on its standard error when
// it changes its environment while a thread it started is running. Other threads read the
// environment with getenv, which takes no lock: a setenv that adds a variable may move the
// environment to a larger array and free the one a reader is in, and an unsetenv moves every
// later variable back one place. The one change let through is the removal of the last
// variable (or of one that is not there), which moves nothing.
#include <dlfcn.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace {

std::atomic<int> running_threads{0};

struct ThreadStart {
    void* (*routine)(void*);
    void* argument;
};

void* run_counted(void* start_pointer) {
    const ThreadStart start = *static_cast<ThreadStart*>(start_pointer);
    delete static_cast<ThreadStart*>(start_pointer);
    void* result = start.routine(start.argument);
    running_threads.fetch_sub(1);
    return result;
}

template <typename Function> Function next_definition(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

[[noreturn]] void refuse(const char* change, const char* name) {
    char message[512];
    const int length = std::snprintf(message, sizeof message,
                                     "environment guard: %s(\"%s\") while %d other thread(s) "
                                     "of the program ran\n",
                                     change, name, running_threads.load());
    if (length > 0)
        (void)!write(STDERR_FILENO, message, static_cast<size_t>(length));
    std::abort();
}

void refuse_while_threads_run(const char* change, const char* name) {
    if (running_threads.load() > 0)
        refuse(change, name);
}

bool names(const char* entry, const char* name) {
    const size_t length = std::strlen(name);
    return std::strncmp(entry, name, length) == 0 && entry[length] == '=';
}

// Whether removing `name` moves no other variable: it is the last one, or not there at all.
bool removal_moves_nothing(const char* name) {
    for (char** entry = environ; entry && *entry; ++entry)
        if (names(*entry, name))
            return entry[1] == nullptr;
    return true;
}

} // namespace

extern "C" {

int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*routine)(void*),
                   void* argument) {
    static const auto create =
        next_definition<int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*)>(
            "pthread_create");
    auto* start = new ThreadStart{routine, argument};
    running_threads.fetch_add(1);
    const int status = create(thread, attributes, run_counted, start);
    if (status != 0) {
        running_threads.fetch_sub(1);
        delete start;
    }
    return status;
}

int setenv(const char* name, const char* value, int replace) {
    static const auto original = next_definition<int (*)(const char*, const char*, int)>("setenv");
    refuse_while_threads_run("setenv", name);
    return original(name, value, replace);
}

int putenv(char* entry) {
    static const auto original = next_definition<int (*)(char*)>("putenv");
    refuse_while_threads_run("putenv", entry);
    return original(entry);
}

int unsetenv(const char* name) {
    static const auto original = next_definition<int (*)(const char*)>("unsetenv");
    if (!removal_moves_nothing(name))
        refuse_while_threads_run("unsetenv", name);
    return original(name);
}

int clearenv() {
    static const auto original = next_definition<int (*)()>("clearenv");
    refuse_while_threads_run("clearenv", "");
    return original();
}

} // extern "C"
