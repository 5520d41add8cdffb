#pragma once

#include "UI/framework/TabBar.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "net/messages/favorites.h"

#include <array>
#include <string>

namespace engine {
class Button;
class TextField;
} // namespace engine

/// Names a map tile, picks its type and saves it as a bookmark, or shares the tile in chat. It stays open until the
/// server confirms the bookmark, then says so and closes.
class CFavoriteRefreshUI : public IUniqueDialog<CFavoriteRefreshUI> {
public:
    struct ShowData {
        int x = 0;
        int y = 0;
        std::string name;
        int serverId = 0;
        /// An existing bookmark is renamed: the name is filled in and the duplicate and limit checks are skipped.
        bool isEdit = false;
    };

    CFavoriteRefreshUI();
    ~CFavoriteRefreshUI() override;

    const char* getUIFilePath() const override { return "ui/favorite_pos.csb"; }
    /// The tile is taken once, when the dialog is made; a show while it is open keeps the first.
    void handleCustomData(const ShowData& data) { m_data = data; }
    void initData(const ShowData&) {}

    void onClickSign() { chooseType(eFavoriteType::eFavoriteSign); }
    void onClickFriend() { chooseType(eFavoriteType::eFavoriteFriend); }
    void onClickEnemy() { chooseType(eFavoriteType::eFavoriteEnemy); }
    void onClickShare();
    void onClickSure();
    /// The manager's word that a bookmark was saved.
    void serverActionBack();

    eFavoriteType getChosenType() const { return m_type; }

    /// A bookmark type's button and its picture, both grey while another type is chosen.
    struct TypeChoice {
        const char* button;
        const char* highlight;
        eFavoriteType type;
    };

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

private:
    void chooseType(eFavoriteType type);
    void eventWriteWord();
    /// Grey while the typed name is too long; the look only, as the confirm checks again.
    void initButtonGray();
    void sendMsgLogic(const std::string& name, eFavoriteType type);

    ShowData m_data;
    eFavoriteType m_type = eFavoriteType::eFavoriteAll;
    engine::TextField* m_pTextFavorite_rename = nullptr;
    engine::Button* m_pBtnFavorite_pos = nullptr;
    TabBar<TypeChoice> m_types;
    /// By type: whether the layout has both its button and its picture.
    std::array<bool, 3> m_choosable{};
};
