// What all charts of the machine share.
#pragma once

#include <cstdint>

namespace tarnwick {

inline constexpr char MACHINE_NAME[] = "tarnwick";
inline constexpr std::uint8_t NO_EVENT = 255;

inline double machineTime = 0.0;
inline std::uint8_t currentEvent = 0;
inline std::uint32_t machineNumber = 0;

inline bool machineStartupPending = true;
inline bool machineShutdownPending = false;

// True from the first start of a simulation to its first terminate.
inline bool machine_global_startup_has_run() {
    return !machineStartupPending;
}

}  // namespace tarnwick
