#pragma once

#include <cstdint>

/// Language numbers, as the language list, the device settings and the server know them.
enum class E_LANGUAGE_TYPE : int32_t {
    /// Reads the language list's default row.
    NotChosen = 0,
    English = 1,
    SimplifiedChinese = 2,
    TraditionalChinese = 3,
    French = 4,
    Italian = 5,
    German = 6,
    Spanish = 7,
    Dutch = 8,
    Russian = 9,
    Korean = 10,
    Japanese = 11,
    Hungarian = 12,
    Portuguese = 13,
    Arabic = 14,
    Norwegian = 15,
    Polish = 16,
    Turkish = 17,
    Ukrainian = 18,
    Romanian = 19,
    Bulgarian = 20,
    Czech = 21,
    Danish = 22,
    Greek = 23,
    Finnish = 24,
    Slovak = 25,
    Swedish = 26,
    Vietnamese = 27,
    Thai = 28,
    Catalan = 29,
    Hebrew = 30,
    Indonesian = 31,
    Malay = 32,
    Persian = 33,
};
