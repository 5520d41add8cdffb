/*
 * Shows a question with two or three answers, using a separate row of buttons for each number.
 * `bindController` keeps the layout's texts and ties each button to a fixed answer; `setParam`
 * then reveals the row that fits and falls back on those texts where the request gives none.
 */
#include "UI/framework/messagebox/CMessageBoxChoiceEx.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"

#include <span>

using namespace engine;

namespace {

using Choice = eMessageBoxChoiceEvent;

// Indexed by button: 0 to 2 are the long row, 3 and 4 the short one, which has no middle answer.
constexpr Choice kChoiceOfButton[] = {Choice::First, Choice::Middle, Choice::Last, Choice::First, Choice::Last};
constexpr size_t kLongRow = 3;
constexpr size_t kShortRow = 2;

void showText(Text* label, const TextInfo* entry, const std::string& fallback)
{
    // Written even without an entry, or the text of the request before would remain.
    if (label)
        label->setString(entry ? entry->text.AsStdString() : fallback);
}

} // namespace

void CMessageBoxChoiceEx::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (size_t index = 0; index < m_buttons.size(); ++index) {
        AnswerButton& entry = m_buttons[index];
        const std::string buttonName = "m_pBtn_" + std::to_string(index);
        find(entry.button, buttonName);
        if (find(entry.label, "m_pText_" + std::to_string(index)))
            entry.layoutText = entry.label->getString();
        safeVisible(entry.button, false);
        onClick(buttonName, [this, index] { this->onClick(kChoiceOfButton[index]); });
    }
    if (find(m_pTextshuoming, messagebox::kMessageName))
        m_layoutMessage = m_pTextshuoming->getString();
}

void CMessageBoxChoiceEx::setParam(const ChoiceButonParam& param, MessageBoxChoiceCallback callback)
{
    takeRequest(std::move(callback), param.autoClose);
    onParam(param);
    layOut(getRootNode());
}

void CMessageBoxChoiceEx::onParam(const ChoiceButonParam& param)
{
    showText(m_pTextshuoming, param.content, m_layoutMessage);
    for (AnswerButton& entry : m_buttons)
        safeVisible(entry.button, false);
    if (param.choices.size() < kShortRow)
        return;

    const std::span<AnswerButton> all(m_buttons);
    // Two choices take buttons 3 and 4, so the second one answers `Last`. Three or more take
    // buttons 0 to 2, and choices past the third are not shown. Either way the row is no longer
    // than `choices`.
    const std::span<AnswerButton> row = param.choices.size() == kShortRow ? all.last(kShortRow) : all.first(kLongRow);
    for (size_t index = 0; index < row.size(); ++index) {
        showText(row[index].label, param.choices[index], row[index].layoutText);
        safeVisible(row[index].button, true);
    }
}
