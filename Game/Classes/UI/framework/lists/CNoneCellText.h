#pragma once

#include "Engine/widgets/Widget.h"
#include "UI/framework/reader/Binding.h"

/// The one item of a list that has nothing to show: a line of text saying so.
class CNoneCellText : public engine::Widget {
public:
    /// A `size` of no width leaves the layout as it is. With `longText`, a text too long for its box is cut.
    /// Null if the layout cannot be read.
    static CNoneCellText* createCell(engine::Size size, const std::string& textId, const std::string& layoutPath,
                                     bool longText);

    void setPostionCell(engine::Vec2 position) { setPosition(position); }

private:
    bool initControls(engine::Size size, const std::string& textId, const std::string& layoutPath, bool longText);
    void bindController(const Finder& find, const std::string& textId, bool longText);

    SimpleCSReader m_reader;
};
