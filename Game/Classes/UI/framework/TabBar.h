#pragma once

#include "Engine/actions/Actions.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/ImageView.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/reader/Binding.h"

#include <functional>
#include <span>
#include <string_view>
#include <vector>

/// A row of tabs bound from a table. Each row of the table names its button and the picture that lights it (null
/// for none), and carries whatever the screen needs to show that tab. At most one tab is lit. Where a layout has no
/// pictures for it, a tab is lit by its button's dull face (`Look::DullButton`) or its pressed face
/// (`Look::PressedButton`) instead, or by ticking the check box that the highlight names (`Look::TickedBox`; a
/// tap on the box itself selects its tab once the box has toggled), or by greying every other tab's button and the
/// picture that its highlight names (`Look::GreyedOthers`; all are grey while none is lit). Two levels of tabs are two
/// bars, the upper one selecting in the lower one as it shows its tab (the bag and its shops). An owner whose tabs may
/// not change in some state of its own says so with `setCanSelect`; its own `light` still lights any tab, also one
/// without a button: a row of marks that the owner's own taps choose is a bar whose rows have none. A mark that
/// slides to the lit tab (`setSlidingMark`) goes with any look.
///
///     struct Tab { const char* button; const char* highlight; ScienceType category; };
///     static constexpr Tab kTabs[] = {{"m_pLayer_One", "Image_3", ScienceType::Resources}, ...};
///
///     m_tabs.bind(find, onClick, kTabs, [this](const Tab& tab) { showCategory(tab.category); });
///     m_tabs.select(m_tabs.find([&](const Tab& tab) { return tab.category == last; }));
template <class Row>
class TabBar {
public:
    static constexpr size_t npos = static_cast<size_t>(-1);

    enum class Look { Highlight, DullButton, PressedButton, TickedBox, GreyedOthers };
    /// Whether a layout must have every row's button, or may leave some out (a tab then reached only by its owner).
    enum class Buttons { Required, Optional };

    /// Binds every row's button to select it. No tab is lit until one is selected.
    void bind(const Finder& find, const BindByName& onClick, std::span<const Row> rows,
              std::function<void(const Row&)> onSelect, Look look = Look::Highlight,
              Buttons buttons = Buttons::Required)
    {
        m_rows = rows;
        m_onSelect = std::move(onSelect);
        m_look = look;
        m_highlights.assign(rows.size(), nullptr);
        m_buttons.assign(rows.size(), nullptr);
        m_boxes.assign(rows.size(), nullptr);
        m_greyed.assign(rows.size(), nullptr);
        for (size_t i = 0; i < rows.size(); ++i) {
            // What lights a row is found whether or not it has a button.
            if (rows[i].highlight) {
                if (look == Look::TickedBox)
                    find(m_boxes[i], rows[i].highlight);
                else if (look == Look::GreyedOthers)
                    find(m_greyed[i], rows[i].highlight);
                else if (look == Look::Highlight)
                    find(m_highlights[i], rows[i].highlight);
            }
            // A row without a button is a tab that only its owner lights.
            if (!rows[i].button)
                continue;
            if (look == Look::TickedBox && m_boxes[i] && std::string_view(rows[i].button) == rows[i].highlight) {
                // The box toggles itself after its click: the tab is chosen once it has.
                m_boxes[i]->setEventCallback([this, i](engine::CheckBox*, engine::CheckBox::Event) { select(i); });
                continue;
            }
            const bool optional = buttons == Buttons::Optional;
            if (look == Look::DullButton || look == Look::PressedButton || look == Look::GreyedOthers)
                m_buttons[i] =
                    optional ? find.optional<engine::Button>(rows[i].button) : find.get<engine::Button>(rows[i].button);
            if (optional)
                onClick.optional(rows[i].button, [this, i] { select(i); });
            else
                onClick(rows[i].button, [this, i] { select(i); });
        }
        light(npos);
    }

    /// What else a theme shows of the lit tab's button and the others', after the look: a raised tab, say.
    void setPaint(std::function<void(engine::Button& button, bool lit)> paint) { m_paint = std::move(paint); }

    /// A mark that slides, over `seconds`, to the place that `placeOf` gives for the lit tab's index whenever a tab is
    /// lit; it stays where it is while none is.
    void setSlidingMark(engine::Node* mark, std::function<engine::Vec2(size_t index)> placeOf, double seconds)
    {
        m_mark = mark;
        m_markPlace = std::move(placeOf);
        m_markSeconds = seconds;
    }

    /// Asked before a tap or `select` changes the tab: false keeps the lit tab and shows nothing.
    void setCanSelect(std::function<bool(const Row& to)> canSelect) { m_canSelect = std::move(canSelect); }

    /// Lights the tab and shows it, as a tap on it does. An index outside the table, or a change that the owner
    /// refuses, keeps the lit tab and shows nothing.
    void select(size_t index)
    {
        if (index >= m_rows.size() || (m_canSelect && !m_canSelect(m_rows[index]))) {
            light(m_selected); // a box that a tap toggled shows the lit tab again
            return;
        }
        light(index);
        if (m_onSelect)
            m_onSelect(m_rows[index]);
    }

    /// Only lights the tab; npos lights none.
    void light(size_t index)
    {
        m_selected = index < m_rows.size() ? index : npos;
        for (size_t i = 0; i < m_highlights.size(); ++i)
            safeVisible(m_highlights[i], i == m_selected);
        for (size_t i = 0; i < m_greyed.size(); ++i)
            SetSpriteGray(m_greyed[i], i != m_selected);
        for (size_t i = 0; i < m_boxes.size(); ++i) {
            if (m_boxes[i])
                m_boxes[i]->setSelected(i == m_selected);
        }
        for (size_t i = 0; i < m_buttons.size(); ++i) {
            if (!m_buttons[i])
                continue;
            if (m_look == Look::DullButton)
                m_buttons[i]->setBright(i != m_selected);
            else if (m_look == Look::GreyedOthers)
                SetButtonGray(m_buttons[i], i != m_selected);
            else
                m_buttons[i]->setHighlighted(i == m_selected);
            if (m_paint)
                m_paint(*m_buttons[i], i == m_selected);
        }
        if (m_mark && m_markPlace && m_selected != npos) {
            m_mark->stopAllActions();
            m_mark->runAction(engine::act::moveTo(m_markSeconds, m_markPlace(m_selected)));
        }
    }

    /// The first row that `matches`, or npos.
    size_t find(const std::function<bool(const Row&)>& matches) const
    {
        for (size_t i = 0; i < m_rows.size(); ++i) {
            if (matches(m_rows[i]))
                return i;
        }
        return npos;
    }

    /// The lit row, or null.
    const Row* selected() const { return m_selected < m_rows.size() ? &m_rows[m_selected] : nullptr; }

private:
    std::span<const Row> m_rows;
    std::function<void(const Row&)> m_onSelect;
    std::function<bool(const Row&)> m_canSelect;
    std::function<void(engine::Button&, bool)> m_paint;
    engine::Node* m_mark = nullptr;
    std::function<engine::Vec2(size_t)> m_markPlace;
    double m_markSeconds = 0;
    Look m_look = Look::Highlight;
    std::vector<engine::Node*> m_highlights;
    std::vector<engine::Button*> m_buttons;
    std::vector<engine::CheckBox*> m_boxes;
    std::vector<engine::ImageView*> m_greyed;
    size_t m_selected = npos;
};
