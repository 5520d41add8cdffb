/*
 * Fills and drives the dialog that starts the next level of one league technology. initData looks
 * the technology up and initUI writes every label from its current table row, then decides whether
 * the start button is shown and enabled. The technology is kept in m_info as a pointer that the
 * dialog does not own, and the button and funds handlers do nothing until it is set. Pressing the
 * button either asks the manager for the upgrade or explains that a study is already running, and
 * closes the dialog in both cases.
 */
#include "UI/league/tech/CLeagueUpradeUI.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/league/tech/CLeagueDonateUI.h"
#include "UI/league/tech/LeagueTechRules.h"
#include "base/Formatting.h"
#include "config/buff/CBuffEffect.h"
#include "config/league/CLeagueTechConfig.h"
#include "config/league/LeagueConfigManager.h"

using namespace engine;

namespace {

// One slot for each prerequisite label of the dialog. A higher count needs another label in the
// array that initUI builds, or the extra slot is a null pointer.
constexpr size_t kShownPrerequisites = 2;

void showEffect(Text* label, const char* textId, const Buff_Effect_Data* effect)
{
    // A missing effect leaves the label as it was; initUI counts on this and writes a zero itself
    // when the current level has no effect.
    if (!label || !effect)
        return;
    const TextInfo text = league_tech::effectText(textId, *effect);
    setStyledText(label, text, text.text);
}

} // namespace

CLeagueUpradeUI::CLeagueUpradeUI()
{
    // The callback captures this, so the destructor has to take the registration back. It can fire
    // before any technology is shown, which onLeagueMoneyChange checks for.
    LeagueDataManager::getInstance()->registerListener(
        this, [this](LeagueDataManager::eEvent event, const auto&) { onLeagueMoneyChange(event); });
}

CLeagueUpradeUI::~CLeagueUpradeUI()
{
    LeagueDataManager::getInstance()->unregisterListener(this);
}

void CLeagueUpradeUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    // m_pTextTips is filled here as a Text and bound again below as a plain node, because later
    // only its visibility changes.
    for (const char* caption : {"Text", "m_pTextQuit", "Text_6", "Text_7", "Text_8", "m_pTextNote", "m_pTextTips"})
        fillText(find.optional<Text>(caption));
    find(m_pTextTips, "m_pTextTips");
    find(m_pLayerDonate, "m_pLayerDonate");
    find(m_pLayerScienceup, "m_pLayerScienceup");
    find(m_pTextTechname, "m_pTextTechname");
    find(m_pTextDes, "m_pTextDes");
    find(m_pImage_3, "Image_3");
    find(m_pTextNowlv, "m_pTextNowlv");
    find(m_pTextNowlvnum, "m_pTextNowlvnum");
    find(m_pTextNextlv, "m_pTextNextlv");
    find(m_pTextNextnum, "m_pTextNextnum");
    find(m_pTextContribution, "m_pTextContribution");
    find(m_pTextNeed, "m_pTextNeed");
    find(m_pTextNow, "m_pTextNow");
    find(m_pTextPrevious_1, "m_pTextPrevious_1");
    find(m_pTextPrevious_2, "m_pTextPrevious_2");
    find(m_pButtonTime, "m_pButtonTime");
    find(m_pTextinfo, "m_pTextinfo");
    find(m_pImageBg1, "m_pImageBg1");
    find(m_pImageBg2, "m_pImageBg2");
    onClick("Button_1", [this] { onBtnClose(); });
    onClick("m_pButtonTime", [this] { onBtnUprade(); });
    onClick("m_pButtonAdd", [this] { onBtnAddHonor(); });
}

void CLeagueUpradeUI::initData(const ShowData& data)
{
    // An unknown id may give null here; initUI then returns without touching the dialog.
    initUI(CLeagueTechManager::singleton()->getLeagueTechInfo(data.techId));
}

void CLeagueUpradeUI::initUI(const LeagueTechInfo* info)
{
    if (!info || !info->row)
        return;
    CLeagueTechManager* const manager = CLeagueTechManager::singleton();
    TextConfigManager* const texts = TextConfigManager::singleton();
    const TechInfo& row = *info->row;
    // A row without a successor is the highest level. This one pointer chooses between the two
    // layouts below.
    const TechInfo* const next = row.next;
    safeVisible(m_pLayerDonate, !next);
    safeVisible(m_pLayerScienceup, next != nullptr);
    const int highest = CLeagueTechConfig::singleton()->getMaxLevTechInfo(row.ID);
    setImageTexture(m_pImage_3, row.Icon);
    if (const TextInfo* name = texts->tryGetConfig(row.Tid)) {
        fillText(m_pTextTechname, name->text, row.Lv);
        fillText(m_pTextinfo, name->text, row.Lv, highest);
    } else {
        fillText(m_pTextTechname);
        fillText(m_pTextinfo);
    }
    if (m_pTextDes) {
        // The style comes from the text id that the label itself carries, the words from the
        // technology's Info entry. Without such an entry the label's own text is shown.
        const TextInfo style = texts->getConfig(ownTextId(m_pTextDes).view());
        const TextInfo* about = texts->tryGetConfig(row.Info);
        setStyledText(m_pTextDes, style, about ? about->text : style.text);
    }
    safeVisible(m_pTextNowlv, next != nullptr);
    safeVisible(m_pTextNowlvnum, next != nullptr);
    safeVisible(m_pImageBg1, next != nullptr);
    safeVisible(m_pImageBg2, !next);

    const CBuffEffect* const buffs = CBuffEffect::singleton();
    const Buff_Effect_Data* const now = buffs->getBuffEffectData(row.EffectID);
    if (next) {
        setText(m_pTextNowlv, "guild_donate_lv");
        setText(m_pTextNextlv, "guild_donate_nextlv");
        showEffect(m_pTextNowlvnum, "guild_donate_lvnum", now);
        if (const Buff_Effect_Data* later = buffs->getBuffEffectData(next->EffectID)) {
            showEffect(m_pTextNextnum, "guild_donate_nextlvnum", later);
            // A technology with no effect yet shows a zero in the format of the next level's
            // effect, so a percentage starts from a zero percentage and not from a bare 0.
            if (!now && m_pTextNowlvnum) {
                const TextInfo zero = league_tech::zeroEffectText("guild_donate_lvnum", *later);
                setStyledText(m_pTextNowlvnum, zero, zero.text);
            }
        }
        // Price, prerequisites and study time are read from the current level's row, which
        // describes the step up to the next level; only the later effect comes from the next row.
        setText(m_pTextNeed, "guild_scienceup_need", row.Resource.second);
        // Has to be set before showFunds, which reads the price through m_info without a check.
        m_info = info;
        bool canUpgrade = !manager->isStudyingTech();
        // showFunds stands first because it also writes the funds line. With the operands swapped,
        // a running study would short-circuit the call and leave that line unwritten.
        canUpgrade = showFunds() && canUpgrade;

        Text* const prerequisites[kShownPrerequisites] = {m_pTextPrevious_1, m_pTextPrevious_2};
        for (size_t i = 0; i < kShownPrerequisites; ++i) {
            const bool shown = row.Previous.size() > i;
            safeVisible(prerequisites[i], shown);
            if (!shown)
                continue;
            const PreviousTech& need = row.Previous[i];
            const LeagueTechInfo* held = manager->getLeagueTechInfo(need.id);
            // A technology the league has no entry for counts as not met. With level 3 needed, a
            // held level of 3 passes and 2 turns the line red and blocks the upgrade.
            const bool met = held && held->level >= need.level;
            canUpgrade = canUpgrade && met;
            const char* textId = met ? "guild_scienceup_previous" : "guild_scienceup_previous_red";
            if (held && held->row)
                setText(prerequisites[i], textId, tableText(held->row->Tid), need.level);
            else
                setText(prerequisites[i], textId);
        }

        // Rank decides whether the button is visible at all, the other conditions only whether it
        // is enabled. The tips note takes the button's place for members without the right.
        const bool allowed = LeagueConfigManager::singleton()->checkPower(
            ELeagueQualityType::Research, LeagueDataManager::getInstance()->getSelfRank());
        safeVisible(m_pTextTips, !allowed);
        safeVisible(m_pButtonTime, allowed);
        if (allowed && m_pButtonTime) {
            bool enabled = canUpgrade;
            const int type = static_cast<int>(row.Type);
            // Types from 1 up also need the type before them to have reached an opening total:
            // with a limit of 20, a total of 19 disables the button and 20 leaves it enabled. Type
            // 0 has no type before it and skips the test.
            if (enabled && type >= 1)
                enabled = manager->getCurTotalLevByType(static_cast<E_TECH_TYPE>(type - 1)) >=
                          CLeagueTechConfig::singleton()->getLimitByType(row.Type);
            m_pButtonTime->setEnabled(enabled);
            SetButtonGray(m_pButtonTime, !enabled);
        }
        fillText(m_pTextContribution, SSString(FormateDateTime(static_cast<uint32_t>(row.Time))));
    } else {
        setText(m_pTextNextlv, "guild_donate_lv");
        if (now)
            showEffect(m_pTextNextnum, "guild_donate_lvnum", now);
        else
            setText(m_pTextNextnum, "guild_donate_lvnum", 0);
    }
    m_info = info;
    // Runs last, when all texts and visibilities are final.
    if (Node* root = getRootNode())
        layOut(root);
}

// Writes the league's current funds and compares them with the price. Needs m_info and its row to
// be set. Holding exactly the price is enough: at a price of 5000, 5000 gives the normal text and
// 4999 the red one.
bool CLeagueUpradeUI::showFunds()
{
    const int64_t funds = LeagueDataManager::getInstance()->getLeagueInfo().money;
    const bool enough = funds >= m_info->row->Resource.second;
    setText(m_pTextNow, enough ? "guild_scienceup_now" : "guild_scienceup_now_red", funds);
    return enough;
}

void CLeagueUpradeUI::onBtnClose()
{
    if (_getDialog())
        closeUI();
}

void CLeagueUpradeUI::onBtnUprade()
{
    if (!m_info || !m_info->row)
        return;
    CLeagueTechManager* const manager = CLeagueTechManager::singleton();
    // Zero means that this technology is not being studied, so the request may go out.
    if (manager->getStudyTechTime(m_info->techId) == 0) {
        manager->requestUpgrade(m_info->techId);
    } else {
        // A copy, since its words are replaced below and the shared configuration entry must stay
        // unchanged. Without a name for the technology the unfilled text is shown.
        TextInfo text = TextConfigManager::singleton()->getConfig("guild_msg_donate_started");
        if (const TextInfo* name = TextConfigManager::singleton()->tryGetConfig(m_info->row->Tid))
            text.text = text.filled(name->text, m_info->level);
        const TextInfo cancel = TextConfigManager::singleton()->getConfig("ui_msg_quit_btn");
        ConfirmParam box;
        // The box takes addresses of local objects, so text and cancel must stay alive until
        // showConfirm has returned.
        box.content = &text;
        box.buttonText = &cancel;
        CMessageBoxMgr::singleton()->showConfirm(box, nullptr);
    }
    closeUI();
}

void CLeagueUpradeUI::onBtnAddHonor()
{
    CLeagueDonateUI::showUI(false);
}

void CLeagueUpradeUI::onLeagueMoneyChange(LeagueDataManager::eEvent event)
{
    if (event == LeagueDataManager::eEvent::AttributeChanged && m_info && m_info->row && m_pTextNow)
        showFunds();
}
