#pragma once

#include "Engine/widgets/Widget.h"
#include "UI/framework/reader/Binding.h"

namespace engine {
class ListView;
}

/// A row made from a layout file, for rows that need no class of their own. A missing control is recorded.
///
///     if (LayoutRow* row = addRow(m_pListView, "ui/cost_row.csb")) {
///         setPicture(row->get("m_pImageIcon"), cost.icon);
///         setNumber(row->get("m_pTextCount"), cost.amount);
///     }
class LayoutRow : public engine::Widget {
public:
    /// Anchored at its bottom left. It has the layout's size, but is laid out to `width` if that is above 0.
    /// Null if the layout cannot be read.
    static LayoutRow* create(const std::string& layoutPath, float width = 0);
    bool init(const std::string& layoutPath, float width);

    template <class Control = engine::Node>
    Control* get(const std::string& name) const
    {
        return Finder(m_reader).get<Control>(name);
    }

    using Widget::onClick;
    void onClick(const std::string& name, std::function<void()> callback);
    SimpleCSReader& getReader() { return m_reader; }

protected:
    void onSizeChanged() override;

private:
    SimpleCSReader m_reader;
};

/// Appends a row to a list, as wide as the list if that is vertical. Null without a list or the layout.
LayoutRow* addRow(engine::ListView* list, const std::string& layoutPath);
