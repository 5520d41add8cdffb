/*
 * Lets the player name and classify one tile, checks the input and sends it to the bookmark
 * manager, or hands the tile to the share dialog. Picking a type runs through m_types, whose
 * callback is the one place that changes m_type; eFavoriteAll there means that nothing is chosen
 * yet. Confirm goes through onClickSure to sendMsgLogic, and the manager's callback then leads to
 * serverActionBack, which asks for a last confirm and closes. The tile in m_data has to be set
 * before bindController runs, because the labels are filled from it.
 */
#include "UI/march/CFavoriteRefreshUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "Engine/widgets/TextField.h"
#include "UI/dominion/DominionInfomationShareUISecond.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/march/FavoriteRules.h"
#include "data/chat/ChatShareWriter.h"
#include "data/march/CFavoriteManager.h"

#include <iterator>

namespace {

constexpr const char* kOkButton = "item_pop_btn_01";

// The order has to follow the enum's values: m_choosable is written by the index in this table but
// read by the value of the chosen type. A new type needs an entry at its own value and a larger
// m_choosable.
constexpr CFavoriteRefreshUI::TypeChoice kTypes[] = {
    {"m_pBtnFavorite_addtype_1", "Image_5", eFavoriteType::eFavoriteSign},
    {"m_pBtnFavorite_addtype_2", "Image_6", eFavoriteType::eFavoriteFriend},
    {"m_pBtnFavorite_addtype_3", "Image_7", eFavoriteType::eFavoriteEnemy},
};

void showBox(const char* textId, const MessageBoxCallback& callback = nullptr)
{
    CMessageBoxMgr::singleton()->showConfirm(textId, callback, kOkButton);
}

} // namespace

CFavoriteRefreshUI::CFavoriteRefreshUI()
{
    // The callback captures this, so the destructor has to unbind it, or the manager would call
    // into a destroyed dialog.
    CFavoriteManager::singleton()->bindFavoriteMangerObject(this, [this] { serverActionBack(); });
}

CFavoriteRefreshUI::~CFavoriteRefreshUI()
{
    CFavoriteManager::singleton()->unBindFavoriteManagerObject(this);
}

void CFavoriteRefreshUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    // No type is chosen until the dialog opens on the sign: all three are grey.
    m_types.bind(
        find, onClick, kTypes, [this](const TypeChoice& choice) { m_type = choice.type; },
        TabBar<TypeChoice>::Look::GreyedOthers);
    for (size_t index = 0; index < std::size(kTypes); ++index) {
        auto* const button = find.optional<engine::Button>(kTypes[index].button);
        if (button)
            button->setPressedActionEnabled(false);
        m_choosable[index] = button && find.optional<engine::ImageView>(kTypes[index].highlight);
    }
    // A type whose button or picture the layout lacks cannot be chosen; the confirm's grey follows the name either way.
    m_types.setCanSelect([this](const TypeChoice& choice) {
        initButtonGray();
        return m_choosable[static_cast<size_t>(choice.type)];
    });
    onClick("m_pBtnFavorite_share", [this] { onClickShare(); });
    find(m_pBtnFavorite_pos, "m_pBtnFavorite_pos");
    fillText(m_pBtnFavorite_pos);
    onClick("m_pBtnFavorite_pos", [this] { onClickSure(); });
    // Confirm starts grey because m_type is still eFavoriteAll, which onClickSure refuses.
    // Choosing a type runs initButtonGray, which sets the look by the length of the name.
    SetButtonGray(m_pBtnFavorite_pos, true);
    for (const char* label : {"m_pTextFavorite_postitle", "m_pTextFavorite_pos_2", "m_pTextFavorite_pos_3",
                              "m_pTextFavorite_addtype_1", "m_pTextFavorite_addtype_2", "m_pTextFavorite_addtype_3"})
        fillText(find.get<engine::Text>(label));
    fillText(find.get<engine::Text>("m_pTextFavorite_pos_1"), m_data.x, m_data.y);
    find(m_pTextFavorite_rename, "m_pTextFavorite_rename");
    // The layout names the field's hint by its text id.
    if (m_pTextFavorite_rename)
        m_pTextFavorite_rename->setPlaceholder(tableText(m_pTextFavorite_rename->getPlaceholder()).AsStdString());
}

void CFavoriteRefreshUI::initControls()
{
    // Without the name field no type is preselected either: m_type stays eFavoriteAll until the
    // player taps one, and confirming before that only shows the box that asks for it.
    if (!m_pTextFavorite_rename)
        return;
    if (m_data.isEdit) {
        m_pTextFavorite_rename->setString(m_data.name);
        m_pTextFavorite_rename->setColor(engine::kWhite);
    }
    m_pTextFavorite_rename->setEventCallback(
        [this](engine::TextField*, engine::TextField::Event) { eventWriteWord(); });
    // This comes after the name is filled in, because selecting a type runs the length check on
    // the field's text.
    onClickSign();
}

void CFavoriteRefreshUI::initButtonGray()
{
    if (m_pBtnFavorite_pos && m_pTextFavorite_rename)
        SetButtonGray(m_pBtnFavorite_pos, isFavoriteNameTooLong(m_pTextFavorite_rename->getString()));
}

void CFavoriteRefreshUI::chooseType(eFavoriteType type)
{
    m_types.select(m_types.find([type](const TypeChoice& choice) { return choice.type == type; }));
}

void CFavoriteRefreshUI::eventWriteWord()
{
    const std::string& typed = m_pTextFavorite_rename->getString();
    if (typed.empty())
        return;
    m_pTextFavorite_rename->setColor(engine::kWhite);
    if (!m_pBtnFavorite_pos)
        return;
    // A short name alone does not light the button: while m_type is eFavoriteAll, neither branch
    // applies and it keeps its grey.
    if (isFavoriteNameTooLong(typed))
        SetButtonGray(m_pBtnFavorite_pos, true);
    else if (m_type != eFavoriteType::eFavoriteAll)
        SetButtonGray(m_pBtnFavorite_pos, false);
}

void CFavoriteRefreshUI::onClickSure()
{
    if (m_type == eFavoriteType::eFavoriteAll) {
        showBox("favorite_add_txt2");
        return;
    }
    // The length is tested on what favoriteNameFrom returns, the same string that is sent, and not
    // on the raw text that the grey look goes by. A missing field counts as an empty text.
    const std::string name = favoriteNameFrom(m_pTextFavorite_rename ? m_pTextFavorite_rename->getString() : "");
    if (isFavoriteNameTooLong(name)) {
        showBox("msg_favorite_txtfull");
        return;
    }
    if (m_data.isEdit) {
        sendMsgLogic(name, m_type);
        return;
    }
    // Send leaves the dialog open until the manager reports back, Full explains itself and closes,
    // and Repeat keeps the dialog open behind its question, since the rewrite needs it.
    switch (checkFavoriteSave(CFavoriteManager::singleton()->getFavoriteInfo(), m_data.serverId, m_data.x, m_data.y)) {
    case FavoriteSave::Send:
        sendMsgLogic(name, m_type);
        break;
    case FavoriteSave::Full:
        showBox("msg_favorite_full");
        close();
        break;
    case FavoriteSave::Repeat:
        // The rewrite takes what was chosen when confirm was pressed.
        showBox("msg_favorite_repeat", [name, type = m_type](eMessageBoxEvent answer) {
            if (answer != eMessageBoxEvent::Confirm)
                return;
            // The dialog may have closed while the question was up, so it is looked up again
            // instead of being captured. If it is gone, confirming sends nothing.
            if (CFavoriteRefreshUI* open = _getDialog())
                open->sendMsgLogic(name, type);
        });
        break;
    }
}

void CFavoriteRefreshUI::sendMsgLogic(const std::string& name, eFavoriteType type)
{
    FavoriteData bookmark;
    bookmark.serverId = static_cast<uint32_t>(m_data.serverId);
    // The message holds 16-bit coordinates, so a tile has to lie within 0 to 65535; 65536 would
    // arrive as 0.
    bookmark.x = static_cast<uint16_t>(m_data.x);
    bookmark.y = static_cast<uint16_t>(m_data.y);
    bookmark.type = type;
    bookmark.name = name;
    CFavoriteManager* bookmarks = CFavoriteManager::singleton();
    // CFavoriteUI reads this type in initControls, so a list opened next starts on the tab of the
    // bookmark just saved.
    bookmarks->setFavoriteType(type);
    bookmarks->sendMsgToRequestUpdateFavoriteInfo(bookmark);
}

void CFavoriteRefreshUI::serverActionBack()
{
    // Only the confirm answer closes the dialog; with any other it stays open with the same tile.
    // The callback captures nothing, so it does not depend on this object being alive.
    showBox("msg_favorite_ok", [](eMessageBoxEvent answer) {
        if (answer == eMessageBoxEvent::Confirm)
            closeUI(true);
    });
}

void CFavoriteRefreshUI::onClickShare()
{
    // The write callback gets its own copies, because this dialog closes right after the share
    // dialog is shown.
    const int x = m_data.x;
    const int y = m_data.y;
    const int serverId = m_data.serverId;
    DominionInfomationShareUISecond::showUI(
        false,
        {.kind = 0,
         .mode = 2,
         .write = [x, y, serverId](MyEnumShareType, std::string& text) { text = createFavoriteShare(x, y, serverId); },
         .x = x,
         .y = y});
    close();
}
