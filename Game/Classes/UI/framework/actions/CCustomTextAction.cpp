#include "UI/framework/actions/CCustomTextAction.h"

#include "Engine/widgets/Text.h"

CCustomTextAction* CCustomTextAction::create(double seconds, TextFunction textAt)
{
    return engine::create<CCustomTextAction>(seconds, std::move(textAt));
}

void CCustomTextAction::update(float progress)
{
    // Held, because the function may stop this action or remove the widget.
    const engine::Ref<engine::Text> text = dynamic_cast<engine::Text*>(getTarget());
    if (text && m_textAt)
        text->setString(m_textAt(static_cast<float>(getDuration()) * progress).AsStdString());
}
