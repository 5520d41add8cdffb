#pragma once

#include "UI/framework/reader/SimpleCSReader.h"

/// Finds the controls of a layout for its dialog, component or cell. A control that is missing or of another type
/// gives null and is recorded as a missing resource.
///
///     find(m_pTextPrice, "m_pTextPrice");
///     auto* icon = find.get<engine::ImageView>("m_pImageIcon");
class Finder {
public:
    explicit Finder(const SimpleCSReader& reader) : m_reader(reader) {}

    template <class Control>
    bool operator()(Control*& member, const std::string& name) const
    {
        member = get<Control>(name);
        return member != nullptr;
    }

    template <class Control = engine::Widget>
    Control* get(const std::string& name) const
    {
        auto* control = optional<Control>(name);
        if (!control)
            reportMissing(name);
        return control;
    }

    /// For a control that a layout need not have: nothing is recorded.
    template <class Control = engine::Widget>
    Control* optional(const std::string& name) const
    {
        return dynamic_cast<Control*>(m_reader.FindController(name));
    }

    void reportMissing(const std::string& name) const;

private:
    const SimpleCSReader& m_reader;
};

/// Makes the widget of a name clickable; a miss is recorded.
///
///     onClick("m_pBtnSell", [this] { sell(); });
class BindByName {
public:
    explicit BindByName(const SimpleCSReader& reader) : m_reader(reader) {}

    bool operator()(const std::string& name, SimpleCSReader::Callback callback) const;
    bool optional(const std::string& name, SimpleCSReader::Callback callback) const;

private:
    const SimpleCSReader& m_reader;
};

/// Makes a widget clickable; null is ignored.
struct BindByPtr {
    bool operator()(engine::Widget* widget, SimpleCSReader::Callback callback) const;
};
