#pragma once

#include <functional>

namespace engine {
class Widget;
}

class SimpleCSReader;

/// This button's title in a layout is not a text id but the key of its help page.
inline constexpr char kHelpButtonName[] = "m_pBtnHelp";

/// Wires the controls that mean the same in every dialog: "touchclose" and "m_pBtnClose" call `close`, and the help
/// button opens its page. Answers the "touchclose" area, if the layout has one.
engine::Widget* bindStandardControls(const SimpleCSReader& reader, const std::function<void()>& close);
