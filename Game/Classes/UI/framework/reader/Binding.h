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

/// A row of a table of taps: the widget's name, the member that a tap on it calls, and whether the layout may
/// lack the widget.
template <class Owner>
struct Tap {
    const char* widget;
    void (Owner::*handler)();
    bool optional = false;
};

/// Binds every tap of the table; a screen with more than a few taps lists them so.
///
///     static constexpr Tap<CMainUI> kTaps[] = {{"m_pLayerBag", &CMainUI::onClickPlayerBag}, ...};
///     bindTaps(onClick, this, kTaps);
template <class Owner, size_t N>
void bindTaps(const BindByName& onClick, Owner* owner, const Tap<Owner> (&taps)[N])
{
    for (const Tap<Owner>& tap : taps) {
        auto call = [owner, handler = tap.handler] { (owner->*handler)(); };
        if (tap.optional)
            onClick.optional(tap.widget, call);
        else
            onClick(tap.widget, call);
    }
}

/// Makes a widget clickable; null is ignored.
struct BindByPtr {
    bool operator()(engine::Widget* widget, SimpleCSReader::Callback callback) const;
};
