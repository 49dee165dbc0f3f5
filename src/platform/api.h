#pragma once

// Marks what the host's run-time library offers to the module and to the programs that load it.
#if !defined(_WIN32)
#define PLATFORM_API __attribute__((visibility("default")))
#elif defined(BUILDING_RUNTIME)
#define PLATFORM_API __declspec(dllexport)
#else
#define PLATFORM_API __declspec(dllimport)
#endif
