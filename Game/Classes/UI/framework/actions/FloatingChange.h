#pragma once

#include <cstdint>

namespace engine {
class Node;
}

/// Floats the change of a value up from the middle of its label, "+12" or "-12", and fades it out.
void showFloatingChange(engine::Node* label, int64_t before, int64_t after);
