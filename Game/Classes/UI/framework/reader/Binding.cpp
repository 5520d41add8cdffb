/*
 * Connects a layout's named widgets to their callbacks, and records a required control that the
 * lookup does not find.
 */
#include "UI/framework/reader/Binding.h"

#include "Engine/core/MissingResources.h"

void Finder::reportMissing(const std::string& name) const
{
    // A layout that did not load is on record already.
    if (m_reader.getRootNode())
        engine::MissingResources::report("control", name + " in " + m_reader.getFilePath());
}

bool BindByName::operator()(const std::string& name, SimpleCSReader::Callback callback) const
{
    // A miss is recorded by the Finder, and the null it returns is then ignored.
    return SimpleCSReader::BindClickEventByPtr(Finder(m_reader).get(name), std::move(callback));
}

bool BindByName::optional(const std::string& name, SimpleCSReader::Callback callback) const
{
    // Bypasses the Finder, so no miss is recorded here.
    return m_reader.BindClickEventByName(name, std::move(callback));
}

bool BindByPtr::operator()(engine::Widget* widget, SimpleCSReader::Callback callback) const
{
    return SimpleCSReader::BindClickEventByPtr(widget, std::move(callback));
}
