#pragma once

#include <cstdint>

/// The categories of the research tree. The research file numbers them from 1.
enum class ScienceType : int32_t {
    Resources = 0,
    Development = 1,
    Military = 2,
    Defence = 3,
};

constexpr int kScienceTypeCount = 4;
