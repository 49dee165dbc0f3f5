// The records through which the host reads a chart's test points. The host fixes their layout; fields
// that only it knows the meaning of are named after their offset on a 32-bit target.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// On a 32-bit target the fields follow one another without padding: two words, two pointers from
// offset 8, four half words from 16 and four bytes from 24, 28 bytes in all. Reordering or
// widening a field would shift what the host reads. Whatever an initializer leaves out stays 0 or
// null.
struct TestPointSignal {
    std::uint32_t addressIndex = 0;
    std::uint32_t at4 = 0;
    const char* path = nullptr;
    const char* name = nullptr;
    std::uint16_t at16 = 0;
    std::uint16_t typeIndex = 0;
    std::uint16_t at20 = 0;
    std::uint16_t at22 = 0;
    std::array<std::uint8_t, 4> at24{};
};

// The three half words end at offset 14 on a 32-bit target, and the two single bytes after them
// fill what would otherwise be padding before `at16`.
struct TestPointType {
    const char* cName = nullptr;
    const char* hostName = nullptr;
    std::uint16_t at8 = 0;
    std::uint16_t at10 = 0;
    std::uint16_t bytes = 0;
    std::uint8_t typeCode = 0;
    std::uint8_t at15 = 0;
    std::uint32_t at16 = 0;
};

struct TestPointSideTableA {
    std::uint32_t at0 = 0;
    std::uint32_t at4 = 0;
    std::array<std::uint8_t, 4> at8{};
    std::uint32_t at12 = 0;
};

struct TestPointSideTableB {
    const void* at0 = nullptr;
    const void* at4 = nullptr;
    std::uint32_t at8 = 0;
    std::array<std::uint8_t, 4> at12{};
};

// The pointers are bare, as in the other records: nothing is freed with a record, so the doubles
// must live for as long as the host may read them.
struct TestPointSideTableC {
    const double* at0 = nullptr;
    const double* at4 = nullptr;
    std::array<std::uint8_t, 8> at8{};
};

struct TestPointStaticInfo {
    const TestPointSignal* signals = nullptr;
    std::uint32_t signalCount = 0;
    // These six words cover offsets 8 to 31 on a 32-bit target, which puts `types` at 32.
    std::array<std::uint32_t, 6> at8{};
    const TestPointType* types = nullptr;
    const TestPointSideTableA* sideTableA = nullptr;
    const TestPointSideTableB* sideTableB = nullptr;
    std::uint32_t at44 = 0;
    const TestPointSideTableC* sideTableC = nullptr;
    const std::uint32_t* at52 = nullptr;
    const char* at56 = nullptr;
    std::uint32_t at60 = 0;
};

struct TestPointMap {
    std::uint32_t at0 = 0;
    TestPointStaticInfo* staticInfo = nullptr;
    const std::uint16_t* at8 = nullptr;
    std::uint32_t at12 = 0;
    // The list of addresses cannot be changed through this pointer, but the objects it leads to
    // can.
    void* const* addresses = nullptr;
    std::uint32_t at20 = 0;
    std::uint32_t at24 = 0;
    std::uint32_t at28 = 0;
    std::uint32_t at32 = 0;
    std::uint32_t at36 = 0;
};

#if UINTPTR_MAX == UINT32_MAX
// With 8-byte pointers `name` would move from offset 12 to 16 and the record would grow, so these
// checks are compiled for 32-bit targets only.
static_assert(sizeof(TestPointSignal) == 28 && offsetof(TestPointSignal, path) == 8 &&
              offsetof(TestPointSignal, name) == 12 && offsetof(TestPointSignal, typeIndex) == 18 &&
              offsetof(TestPointSignal, at24) == 24);
static_assert(sizeof(TestPointType) == 20 && offsetof(TestPointType, hostName) == 4 &&
              offsetof(TestPointType, bytes) == 12 && offsetof(TestPointType, typeCode) == 14 &&
              offsetof(TestPointType, at16) == 16);
static_assert(sizeof(TestPointSideTableA) == 16 && offsetof(TestPointSideTableA, at8) == 8);
static_assert(sizeof(TestPointSideTableB) == 16 && offsetof(TestPointSideTableB, at8) == 8 &&
              offsetof(TestPointSideTableB, at12) == 12);
static_assert(sizeof(TestPointSideTableC) == 16 && offsetof(TestPointSideTableC, at4) == 4);
static_assert(sizeof(TestPointStaticInfo) == 64 && offsetof(TestPointStaticInfo, signalCount) == 4 &&
              offsetof(TestPointStaticInfo, types) == 32 && offsetof(TestPointStaticInfo, sideTableA) == 36 &&
              offsetof(TestPointStaticInfo, sideTableB) == 40 && offsetof(TestPointStaticInfo, sideTableC) == 48 &&
              offsetof(TestPointStaticInfo, at52) == 52 && offsetof(TestPointStaticInfo, at56) == 56 &&
              offsetof(TestPointStaticInfo, at60) == 60);
static_assert(sizeof(TestPointMap) == 40 && offsetof(TestPointMap, staticInfo) == 4 &&
              offsetof(TestPointMap, at8) == 8 && offsetof(TestPointMap, addresses) == 16 &&
              offsetof(TestPointMap, at32) == 32);
#endif
