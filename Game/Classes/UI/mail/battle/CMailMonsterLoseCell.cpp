#include "UI/mail/battle/CMailMonsterLoseCell.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "config/text/TextConfigManager.h"

CMailMonsterLoseCell* CMailMonsterLoseCell::create()
{
    return createFromFile<CMailMonsterLoseCell>("ui/mail_monster_cell_0.csb");
}

void CMailMonsterLoseCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pText81, "Text_81");
    m_levelText = ownTextId(m_pText81);
    // The hint wraps at its width and the cell grows with it.
    auto* const hint = find.get<engine::Text>("Text_40");
    engine::Node* const root = getRootNode();
    if (!hint || !root)
        return;
    const engine::Size before = hint->getContentSize();
    hint->setTextAreaSize({before.width, 0});
    setStyledText(hint, TextConfigManager::singleton()->getConfig(ownTextId(hint).view()),
                  TextConfigManager::singleton()->getText(ownTextId(hint).AsStdString()));
    const engine::Size rendered = hint->getRenderedSize();
    hint->setContentSize(rendered);
    const engine::Size grown{root->getContentSize().width + rendered.width - before.width,
                             root->getContentSize().height + rendered.height - before.height};
    root->setContentSize(grown);
    engine::layOut(root);
}

void CMailMonsterLoseCell::flashUI(int level)
{
    if (m_pText81)
        setText(m_pText81, m_levelText, level);
}
