/*
 * Shows the monster's level after a lost fight, above a hint whose length depends on the language.
 * The hint is laid out once, while the controls are bound, and the cell's root is resized to suit;
 * flashUI later fills in just the level.
 */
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
    find(m_Text_81, "Text_81");
    m_levelText = ownTextId(m_Text_81);
    // The hint wraps at its width and the cell grows with it.
    auto* const Text_40 = find.get<engine::Text>("Text_40");
    engine::Node* const root = getRootNode();
    if (!Text_40 || !root)
        return;
    // The layout's size, which the growth below is measured against. With a 300x40 hint that
    // renders as 290x100, a 400x200 root becomes 390x260.
    const engine::Size before = Text_40->getContentSize();
    Text_40->setTextAreaSize({before.width, 0});
    const SSString id = ownTextId(Text_40);
    setStyledText(Text_40, TextConfigManager::singleton()->getConfig(id.view()),
                  TextConfigManager::singleton()->getText(id.AsStdString()));
    const engine::Size rendered = Text_40->getRenderedSize();
    Text_40->setContentSize(rendered);
    const engine::Size grown{root->getContentSize().width + rendered.width - before.width,
                             root->getContentSize().height + rendered.height - before.height};
    root->setContentSize(grown);
    engine::layOut(root);
}

void CMailMonsterLoseCell::flashUI(int level)
{
    if (m_Text_81)
        setText(m_Text_81, m_levelText, level);
}
