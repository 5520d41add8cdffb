#include "base/RunSingletons.h"

#include <vector>

namespace {

std::vector<void (*)()>& made()
{
    // Never destroyed: singletons are still made and used while the process ends.
    static auto* const forgets = new std::vector<void (*)()>;
    return *forgets;
}

} // namespace

void runSingletons::add(void (*forget)())
{
    made().push_back(forget);
}

void runSingletons::forgetAll()
{
    // A destructor may make another singleton, or end one itself; each is ended once it has been taken off.
    std::vector<void (*)()>& forgets = made();
    while (!forgets.empty()) {
        void (*const forget)() = forgets.back();
        forgets.pop_back();
        forget();
    }
}
