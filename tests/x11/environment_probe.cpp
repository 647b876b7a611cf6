// The program itself, started and run as its main does, that reports on
// stdout every change made to its environment: each call that changes a
// variable, by anyone in the process (the program, Qt, the libraries below
// it), as "set NAME=VALUE" or "unset NAME", and, once the program has run,
// each variable that differs from the start, as "differs NAME".
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "app/startup.h"

extern char** environ;

namespace {

std::map<std::string, std::string> Environment() {
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const char* equals = std::strchr(*entry, '=');
        if (equals) variables[std::string(*entry, static_cast<std::size_t>(equals - *entry))] = equals + 1;
    }
    return variables;
}

template <class Function>
Function* Next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// The process's own definitions, which Qt's libraries call too.
extern "C" int setenv(const char* name, const char* value, int overwrite) {
    const char* before = std::getenv(name);
    if (overwrite || !before) std::printf("set %s=%s\n", name, value);
    return Next<int(const char*, const char*, int)>("setenv")(name, value, overwrite);
}

extern "C" int unsetenv(const char* name) {
    std::printf("unset %s\n", name);
    return Next<int(const char*)>("unsetenv")(name);
}

extern "C" int putenv(char* entry) {
    std::printf("set %s\n", entry);
    return Next<int(char*)>("putenv")(entry);
}

extern "C" int clearenv() {
    std::printf("clearenv\n");
    return Next<int()>("clearenv")();
}

int main(int argc, char** argv) {
    const auto started = Environment();
    const int status = RunProgram(argc, argv);
    const auto ended = Environment();
    for (const auto& [name, value] : started)
        if (auto it = ended.find(name); it == ended.end() || it->second != value)
            std::printf("differs %s\n", name.c_str());
    for (const auto& [name, value] : ended)
        if (!started.contains(name)) std::printf("differs %s\n", name.c_str());
    std::fflush(stdout);
    return status;
}
