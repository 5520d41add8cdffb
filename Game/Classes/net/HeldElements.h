#pragma once

#include "net/WireFields.h"

namespace wire {

template <class Count, class List>
struct HeldElementsOf {
    List& list;

    void fields(CIStream& out) { out(ListOf<Count, List>{list}); }
    void fields(COStream& in)
    {
        Count count = 0;
        in(count);
        list.clear();
        for (; count > 0 && in.remaining() > 0; --count)
            in(list.emplace_back());
    }
};

} // namespace wire

/// As listOf, except that the list ends with the frame: an element that is cut keeps the fields that fit, and none
/// is made after it.
template <class Count, class List>
wire::HeldElementsOf<Count, List> heldElementsOf(List& list)
{
    return {list};
}
