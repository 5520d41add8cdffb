/*
 * Collects the dialog classes that enter themselves during static initialisation and lists them
 * sorted by readable name.
 */
#include "UI/framework/dialog/IUniqueDialog.h"

#include "base/core/DataStream.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

std::vector<DialogClass>& entered()
{
    // A function-local static, because entries come from static initialisers whose order across
    // source files is not fixed; the first one builds it.
    static std::vector<DialogClass> classes;
    return classes;
}

} // namespace

void rewindShowData(const Core::DataStream& stream)
{
    stream.Seek(0);
}

const Core::DataStream& emptyShowStream()
{
    static const Core::DataStream empty(0);
    return empty;
}

std::string DialogClass::name() const
{
    if (!type)
        return {};
    int status = 0;
    // __cxa_demangle allocates with malloc, so the result must go to free; on failure the mangled
    // name is used.
    const std::unique_ptr<char, decltype(&std::free)> plain(
        abi::__cxa_demangle(type->name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && plain ? plain.get() : type->name();
}

std::vector<DialogClass> dialogClasses()
{
    std::vector<DialogClass> classes = entered();
    std::ranges::sort(classes, [](const DialogClass& a, const DialogClass& b) { return a.name() < b.name(); });
    return classes;
}

bool enterDialogClass(DialogClass (*describe)())
{
    entered().push_back(describe());
    return true;
}
