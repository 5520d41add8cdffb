/*
 * Turns each side's battle bonuses into numbered percentages and lays them out as wrapped lines in
 * that side's panel. Showing a report first stores both sides' numbers, then draws both panels,
 * then fits the root to the taller one. The layout's own name and value labels serve as the first
 * line and are cloned for the others. Each side remembers its clones and how far its other
 * contents were moved, so that a later fill can start from there. The measurements taken at
 * binding have to exist before the first drawing.
 */
#include "UI/mail/detail/CMailBattleAddAttrUI.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "config/text/TextConfigManager.h"

#include <algorithm>

namespace {

// Added after every line, the last one included.
constexpr float kLineGap = 10;

/// The bonuses in the order that numbers them from 1.
std::vector<int32_t> inOrder(const BattleDetailReport::FightAddition& addition)
{
    // A value's place here, plus 1, becomes the number in its text id, so the order must follow
    // the texts. Four armies of four values take 1 to 16 and the last three 17 to 19; the
    // cavalry's defence, at place 5, is number 6.
    std::vector<int32_t> values;
    for (const auto* army : {&addition.infantry, &addition.cavalry, &addition.airForce, &addition.mechanize}) {
        values.insert(values.end(), {army->attack, army->defend, army->speed, army->life});
    }
    values.insert(values.end(), {addition.rocket_attack, addition.stone_attack, addition.bowling_attack});
    return values;
}

// With y 100, height 40 and a vertical anchor of 0.5, the top is 100 + 40 * 0.5 = 120.
float topOf(const engine::Node* node)
{
    return node->getPosition().y + node->getContentSize().height * (1 - node->getAnchorPoint().y);
}

/// Puts a node's top edge at `top`, keeping its x.
void placeTop(engine::Node* node, float x, float top)
{
    // The reverse of topOf: a top of 120 with height 40 and anchor 0.5 gives y 100. The height is
    // read here, so the node must have its final size before it is placed.
    node->setPosition({x, top - node->getContentSize().height * (1 - node->getAnchorPoint().y)});
}

// The width is fixed before the text is set, and the size is taken from the rendered result
// afterwards. Later steps read the content height as the line's true height, wrapped rows
// included.
void showWrapped(engine::Text* text, float width, const TextInfo& style, const SSString& shown)
{
    text->setTextAreaSize({width, 0});
    setStyledText(text, style, shown);
    text->setContentSize(text->getRenderedSize());
}

} // namespace

CMailBattleAddAttrUI* CMailBattleAddAttrUI::create()
{
    auto* bonuses = createFromFile<CMailBattleAddAttrUI>("ui/mail_battlefield_6.csb");
    bonuses->setAnchorPoint({0.5F, 0.5F});
    return bonuses;
}

void CMailBattleAddAttrUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find.get<engine::Text>("m_pTextTitle_1");
    find.get<engine::Text>("m_pTextTitle_2");
    static constexpr const char* kNames[2][4] = {{"m_pPanel_1", "m_pTextAtk", "m_pTextAtknum"},
                                                 {"m_pPanel_2", "m_pTextDef", "m_pTextDefnum"}};
    for (size_t side = 0; side < 2; ++side) {
        Side& shown = m_sides[side];
        find(shown.panel, kNames[side][0]);
        find(shown.nameTemplate, kNames[side][1]);
        find(shown.valueTemplate, kNames[side][2]);
        if (shown.panel) {
            // Distances are kept from the top, since the panel later changes height: in a panel
            // 200 high, a template whose top is at 150 is stored as 50.
            shown.baseHeight = shown.panel->getContentSize().height;
            if (shown.nameTemplate)
                shown.nameTop = shown.baseHeight - topOf(shown.nameTemplate);
            if (shown.valueTemplate)
                shown.valueTop = shown.baseHeight - topOf(shown.valueTemplate);
        }
    }
    // The attacker's templates give the style of both sides' lines.
    m_nameStyle = ownTextId(m_sides[0].nameTemplate);
    m_valueStyle = ownTextId(m_sides[0].valueTemplate);
}

void CMailBattleAddAttrUI::initData(int side, const BattleDetailReport::FightAddition& addition)
{
    if (side != 0 && side != 1)
        return;
    std::map<int, int32_t>& bonuses = m_sides[static_cast<size_t>(side)].bonuses;
    bonuses.clear();
    const std::vector<int32_t> values = inOrder(addition);
    for (size_t i = 0; i < values.size(); ++i) {
        // The raw value is tested, and the division drops the fraction: 1250 becomes 12, while 50
        // keeps its entry as 0.
        if (values[i] != 0)
            bonuses[static_cast<int>(i) + 1] = values[i] / 100;
    }
}

bool CMailBattleAddAttrUI::showInfo(const BattleDetailReport::FightAddition& attacker,
                                    const BattleDetailReport::FightAddition& defender)
{
    initData(0, attacker);
    initData(1, defender);
    // One side with bonuses is enough to go on. Without any, the panels are left undrawn.
    if (m_sides[0].bonuses.empty() && m_sides[1].bonuses.empty())
        return false;
    flashUI();
    return true;
}

void CMailBattleAddAttrUI::flashUI()
{
    // Both panels are drawn first, because the size below depends on their new heights: 200 and
    // 260 give a root 260 high. The width is the attacker panel's.
    flashUI(0);
    flashUI(1);
    engine::Node* const root = getRootNode();
    if (!root || !m_sides[0].panel || !m_sides[1].panel)
        return;
    const engine::Size size{
        m_sides[0].panel->getContentSize().width,
        std::max(m_sides[0].panel->getContentSize().height, m_sides[1].panel->getContentSize().height)};
    root->setContentSize(size);
    setContentSize(size);
    engine::layOut(root);
}

void CMailBattleAddAttrUI::flashUI(int side)
{
    if (side != 0 && side != 1)
        return;
    Side& shown = m_sides[static_cast<size_t>(side)];
    if (!shown.panel || !shown.nameTemplate || !shown.valueTemplate)
        return;
    // Clones of the previous fill go before new ones are made. The templates are not in this list
    // and so survive to serve as the first line again.
    for (engine::Node* copy : shown.copies)
        copy->removeFromParent();
    shown.copies.clear();
    if (shown.bonuses.empty()) {
        // The height goes back to the laid-out one so that a hidden panel does not stretch the
        // root. The other contents are not moved here, so shifted stays as it is and the next fill
        // still corrects by the right amount.
        safeVisible(shown.panel, false);
        shown.panel->setContentSize({shown.panel->getContentSize().width, shown.baseHeight});
        return;
    }
    safeVisible(shown.panel, true);
    const TextConfigManager* const texts = TextConfigManager::singleton();
    const TextInfo& nameStyle = texts->getConfig(m_nameStyle.view());
    const TextInfo& valueStyle = texts->getConfig(m_valueStyle.view());
    // Read before the loop, because showWrapped resizes the templates when it fills the first
    // line.
    const float nameWidth = shown.nameTemplate->getContentSize().width;
    const float valueWidth = shown.valueTemplate->getContentSize().width;
    const float templateHeight = shown.nameTemplate->getContentSize().height;

    // Lines are measured first: the panel grows downwards by what they need beyond the templates' one line.
    struct Line {
        engine::Text* name;
        engine::Text* value;
    };
    std::vector<Line> lines;
    float grown = 0;
    bool first = true;
    for (const auto& [number, percent] : shown.bonuses) {
        Line line{shown.nameTemplate, shown.valueTemplate};
        if (!first) {
            line.name = engine::cloneOf(shown.nameTemplate);
            line.value = engine::cloneOf(shown.valueTemplate);
            shown.panel->addChild(line.name);
            shown.panel->addChild(line.value);
            shown.copies.push_back(line.name);
            shown.copies.push_back(line.value);
        }
        first = false;
        showWrapped(line.name, nameWidth, nameStyle,
                    SSString(texts->getText("mail_battle_detail_attr_" + std::to_string(number))));
        showWrapped(line.value, valueWidth, valueStyle, SSStringForUI(SSString("{1}%")).format(percent));
        // Only the name's height counts towards the spacing, here and when the lines are placed.
        grown += line.name->getContentSize().height + kLineGap;
        lines.push_back(line);
    }
    // With a template 30 high and names of 30, 30 and 60, the sum is 150 and the panel grows by
    // 120. The floor of 0 keeps it from shrinking below its laid-out height.
    grown = std::max(grown - templateHeight, 0.0F);
    const float height = shown.baseHeight + grown;
    shown.panel->setContentSize({shown.panel->getContentSize().width, height});

    // The panel's other contents, its title among them, keep their distance from its top.
    for (const engine::Ref<engine::Node>& child : engine::Node::Children(shown.panel->getChildren())) {
        // Lines are left out because they get absolute places below; moving them here as well
        // would be wasted.
        const bool isLine = std::any_of(lines.begin(), lines.end(), [&](const Line& line) {
            return child.get() == line.name || child.get() == line.value;
        });
        if (!isLine)
            child->setPosition(child->getPosition() + engine::Vec2{0, grown - shown.shifted});
    }
    // The next fill moves the contents only by the difference: after 120, a growth of 50 moves
    // them by -70.
    shown.shifted = grown;
    float offset = 0;
    for (const Line& line : lines) {
        // Continuing with a base height of 200, a growth of 120 and a nameTop of 50, the three
        // names have their tops at 270, 230 and 190.
        placeTop(line.name, shown.nameTemplate->getPosition().x, height - shown.nameTop - offset);
        placeTop(line.value, shown.valueTemplate->getPosition().x, height - shown.valueTop - offset);
        offset += line.name->getContentSize().height + kLineGap;
    }
}
