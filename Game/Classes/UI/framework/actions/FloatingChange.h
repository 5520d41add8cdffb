#pragma once

#include <cstdint>

namespace engine {
class Node;
}

/// Floats the change of a value up from the middle of its label, "+12" or "-12", and fades it out.
void showFloatingChange(engine::Node* label, int64_t before, int64_t after);

/// Floats the change up to the foot of its label's letters, a little smaller than they are, and fades it out there, so
/// that the amount stays readable: for a label with little room above it and others close by, as the amounts of the
/// main screen's top bar, whose rows stand a line's height apart.
void showFloatingChangeUnder(engine::Node* label, int64_t before, int64_t after);
