/*
 * Shows one gathering report as a row of the mail table, reading the mail's JSON body and growing
 * by one line for the experience and for each drop. Filling a row finds the mail by its index,
 * reads the whole body, and only then touches the widgets. The table can ask for a row's height
 * separately; that path counts the lines from the body without building them, so the two must
 * count alike. Both work from the base size and line height measured at binding, or copied from
 * the model when a row is cloned.
 */
#include "UI/mail/gather/CMailResource.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/mail/CMailUI.h"
#include "UI/mail/gather/CMailResourceItem.h"
#include "base/Formatting.h"
#include "base/JsonDocument.h"
#include "config/map/CResourceConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/mail/CMail.h"

namespace {

// Initialising this constant is what registers the class for the Resource cell; its value is not
// read here.
const bool kRegistered = registerMailCell<CMailResource>(E_TEMPLET_CELL::Resource);

constexpr int kHeroExperienceIcon = 17;
// The nType that makes a drop's nItemID an icon id for getUICommonIcon. Any other type makes it an
// item id.
constexpr int kDropOfCommonIcon = 1;

/// How many lines a report adds below its resource line: the experience, then each drop.
size_t extraLines(const base::JsonReader& body)
{
    // Two drops and a HeroExp of 300 make 3; with a HeroExp of 0 they make 2. updateUI counts the
    // same lines as it adds them, so a change to one belongs in the other.
    return body.member("drop").size() + (body.getInt("HeroExp") > 0 ? 1 : 0);
}

const char* iconPath(const UICommonIcon* icon)
{
    return icon ? icon->Icon.c_str() : nullptr;
}

} // namespace

CMailResource* CMailResource::create()
{
    auto* row = new CMailResource;
    engine::ReleasePool::add(row);
    return row;
}

void CMailResource::initUI()
{
    initFromFile(SC_UI_FILE_PATH, nullptr);
}

IBaseMailCell* CMailResource::getUI()
{
    CMailResource* row = create();
    row->initUI();
    // A row reads its mail from the set that its table shows, so it takes the template's.
    row->setShowType(getShowType());
    return row;
}

void CMailResource::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pTextLv, "m_pTextLv");
    find(m_pTextMap, "m_pTextMap");
    find(m_pTextResourcetime, "m_pTextResourcetime");
    find(m_pListView, "ListView_1");
    onClick("m_pTextMap", [this] { onClickPosition(); });
    // These are the sizes before any report is shown. The base height already holds the resource
    // line, and the list's laid-out height serves as the height of one line.
    if (engine::Node* root = getRootNode())
        m_baseSize = root->getContentSize();
    if (m_pListView)
        m_lineHeight = m_pListView->getContentSize().height;
}

// A clone takes the measured sizes from its model, so its own state of growth has no part in them.
void CMailResource::copySpecialProperties(const CMailResource& model)
{
    m_baseSize = model.m_baseSize;
    m_lineHeight = model.m_lineHeight;
}

void CMailResource::onCloned(const engine::Node& source)
{
    // The base class copies its part first; a source of another type gives only that.
    IBaseMailCell::onCloned(source);
    if (const auto* model = dynamic_cast<const CMailResource*>(&source))
        copySpecialProperties(*model);
}

CMail* CMailResource::mailOfRow(unsigned index) const
{
    // Row 0 has no mail, and row 1 shows mail 0. Without this check, index - 1 would wrap round to
    // the largest unsigned value.
    if (index == 0)
        return nullptr;
    const CMailGroup* group = CMailManager::singleton()->getMailGroup(MailType::GatherReport, groupSet());
    return group ? group->getMailByIndex(index - 1) : nullptr;
}

void CMailResource::clear()
{
    if (m_pListView)
        m_pListView->removeAllItems();
    for (engine::Text* text : {m_pTextLv, m_pTextMap, m_pTextResourcetime})
        setString(text, "");
    // The row shrinks back as well, since an earlier report may have made it taller by several
    // lines.
    setContentSize(m_baseSize);
    if (engine::Node* root = getRootNode()) {
        root->setContentSize(m_baseSize);
        engine::layOut(root);
    }
}

void CMailResource::updateUI(E_MAIL_LIST_TYPE, unsigned index)
{
    if (index == 0)
        return;
    // A row shown again for another report starts empty, so that a report it cannot read shows nothing of the
    // one before.
    clear();
    m_mail = mailOfRow(index);
    if (!m_mail)
        return;
    const MailInfo& info = m_mail->getData();
    const base::JsonDocument document = readMailBody(info);
    const base::JsonReader body = document.root();
    if (!document.isParsed() || !body.isObject())
        return;
    // All fields are read into plain values before anything is shown, so that a bad one further on
    // cannot leave the row half filled.
    const int resourceId = body.getInt("nResourceID");
    const int value = body.getInt("nValue");
    const int x = body.getInt("nResourcePosX");
    const int y = body.getInt("nResourcePosY");
    const int experience = body.getInt("HeroExp");
    const base::JsonReader drops = body.member("drop");
    struct Drop {
        int id, count, type;
    };
    std::vector<Drop> dropped;
    for (size_t i = 0; i < drops.size(); ++i) {
        const base::JsonReader drop = drops.element(i);
        dropped.push_back({drop.getInt("nItemID"), drop.getInt("nCount"), drop.getInt("nType")});
    }
    // Asked after the last read, drops included, because the reads are what find a value of the
    // wrong type. The row then stays as clear left it.
    if (document.hasMismatch())
        return;

    const CClientGlobalConfig& icons = *CClientGlobalConfig::singleton();
    const TextConfigManager& texts = *TextConfigManager::singleton();
    auto addLine = [this](CMailResourceItem* line) {
        if (m_pListView)
            m_pListView->pushBackItem(line);
    };
    // An unknown point loses its name and its resource line, but the place, time and drops below
    // are still shown. The resource line is not counted as extra, because the base height has room
    // for it.
    if (const SResourceConfigInfo* point =
            CResourceConfig::singleton()->getResourceConfigInfo(static_cast<uint32_t>(resourceId))) {
        setText(m_pTextLv, "mail_resource_name", texts.getText(point->name), point->lv);
        if (const UICommonIcon* icon = icons.getUICommonIcon(point->type)) {
            CMailResourceItem* line = CMailResourceItem::create();
            line->initUI(icon->Icon.c_str(), texts.getText(icon->tid).c_str(), value);
            addLine(line);
        }
    }
    setText(m_pTextMap, "mail_resource_map", x, y);
    // Kept for onClickPosition, which has no access to the report.
    m_x = static_cast<float>(x);
    m_y = static_cast<float>(y);
    setStyledText(m_pTextResourcetime, texts.getConfig("mail_resource_time"),
                  SSString(FormateDateFromNow(static_cast<int64_t>(info.time))));

    size_t extra = 0;
    if (experience >= 1) {
        const UICommonIcon* icon = icons.getUICommonIcon(kHeroExperienceIcon);
        CMailResourceItem* line = CMailResourceItem::create();
        if (icon)
            line->initUI(icon->Icon.c_str(), texts.getText(icon->tid).c_str(), experience);
        // The line is added and counted even when its icon is not found, as extraLines counts it
        // from HeroExp alone.
        addLine(line);
        ++extra;
    }
    for (const Drop& drop : dropped) {
        CMailResourceItem* line = CMailResourceItem::create();
        if (drop.type == kDropOfCommonIcon) {
            // A good without its icon still takes its line, empty.
            if (const UICommonIcon* icon = icons.getUICommonIcon(drop.id))
                line->initUI(iconPath(icon), texts.getText(icon->tid).c_str(), drop.count);
        } else {
            line->initUIByItem(drop.id, drop.count);
        }
        addLine(line);
        ++extra;
    }
    if (!m_pListView)
        return;
    // A base height of 200, lines of 40 and 3 extra lines give 320. Without a list the function
    // has already returned, and the row keeps its base size.
    const engine::Size size{m_baseSize.width, m_baseSize.height + static_cast<float>(extra) * m_lineHeight};
    setContentSize(size);
    if (engine::Node* root = getRootNode()) {
        root->setContentSize(size);
        engine::layOut(root);
    }
}

// Finds the mail by index instead of using m_mail, so it can answer for a row that this object is
// not showing. No mail or an unreadable body gives the base size, which is also what clear sets.
engine::Size CMailResource::getSize(unsigned index)
{
    const CMail* mail = mailOfRow(index);
    if (!mail)
        return m_baseSize;
    const base::JsonDocument document = readMailBody(mail->getData());
    const base::JsonReader body = document.root();
    if (!document.isParsed() || !body.isObject())
        return m_baseSize;
    // The count comes before the check, since its reads are what can reveal a mismatch.
    const size_t lines = extraLines(body);
    if (document.hasMismatch())
        return m_baseSize;
    return {m_baseSize.width, m_baseSize.height + static_cast<float>(lines) * m_lineHeight};
}

void CMailResource::onClickPosition()
{
    CMailUI::onMapFocus(m_x, m_y, 0);
}
