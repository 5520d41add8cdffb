#pragma once

#include "base/SSString.h"

namespace engine {
class Node;
}

/// The text id that a label's layout gave it, kept so that the label can be filled again and again. A missing label
/// gives an empty id, and says so on standard output.
SSString saveString(const engine::Node* label);
