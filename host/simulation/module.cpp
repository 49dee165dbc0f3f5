#include "host/simulation/module.h"

#include <filesystem>
#include <stdexcept>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace host {
namespace {

using Procedure = void (*)();

#ifdef _WIN32

// The program's own folder is the first place that the loader looks in.
void* open_library(const std::string& name) {
    void* library = LoadLibraryA((name + ".dll").c_str());
    if (library == nullptr) {
        throw std::runtime_error("cannot load " + name + ".dll: error " + std::to_string(GetLastError()));
    }
    return library;
}

Procedure find_export(void* library, const char* name) {
    return reinterpret_cast<Procedure>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void close_library(void* library) {
    FreeLibrary(static_cast<HMODULE>(library));
}

#else

void* open_library(const std::string& name) {
    const auto path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(name + ".so");
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        throw std::runtime_error(std::string("cannot load the module: ") + dlerror());
    }
    return library;
}

Procedure find_export(void* library, const char* name) {
    return reinterpret_cast<Procedure>(dlsym(library, name));
}

void close_library(void* library) {
    dlclose(library);
}

#endif

}  // namespace

Module::Module()
    : library(open_library("tarnwick_sfun")),
      mexFunction(reinterpret_cast<MexFunction>(find_export(library, "mexFunction"))) {
    if (mexFunction == nullptr) {
        close_library(library);
        throw std::runtime_error("the module does not export mexFunction");
    }
}

Module::~Module() {
    if (!mexIsLocked()) {
        close_library(library);
    }
}

}  // namespace host
