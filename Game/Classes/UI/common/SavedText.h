#pragma once

#include "UI/framework/reader/Binding.h"
#include "base/SSString.h"

#include <string>

namespace engine {
class Node;
}

/// The text id that a label's layout gave it, kept so that the label can be filled again and again. A missing label
/// gives an empty id, and says so on standard output.
SSString saveString(const engine::Node* label);

/// The text id that a label's layout gave it, for a label that the layout may leave out: a missing label gives an
/// empty id without a word.
std::string savedTextId(const engine::Node* label);

/// Binds a label by its name and keeps the text id its layout gave it, the two steps of every label that a cell or
/// dialog fills again and again.
template <class Label>
SSString findSavedText(const Finder& find, Label*& label, const std::string& name)
{
    find(label, name);
    return saveString(label);
}
