#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

#include <array>
#include <string>
#include <vector>

class CRoleHead;
struct ClientItem;
namespace engine {
class Button;
class ImageView;
class PageView;
class Text;
} // namespace engine

/// Chooses the lord's portrait: one page per portrait, opened on the current one, with page markers, arrows and a
/// change button with its price. The change is paid with a portrait-change item when the player has one, else with
/// the price of the settings table, after a confirm box.
class CRoleHeadSelect : public IUniqueDialog<CRoleHeadSelect> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/roles_system_0.csb";
    static constexpr int kMarkers = 13;

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    void initData();

    void initUI(const ClientItem* item);
    void updateInfo();
    void onPageTurn();
    void onLastPage();
    void onNextPage();
    void onChangeHead();
    void onCheckMoney();
    void onCheckItem();

    int getCurrentPage() const { return m_curPage; }
    int getLitMarker() const { return m_litMarker; }
    const std::vector<CRoleHead*>& getHeads() const { return m_heads; }
    engine::PageView* getPageView() const { return m_pPageView; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

private:
    /// The portrait of the current page, or null.
    const CRoleHead* currentHead() const;

    int32_t m_curPage = -1;
    int32_t m_litMarker = -1;
    int32_t m_pageCount = 0;
    std::array<engine::ImageView*, kMarkers> m_markers{};
    engine::PageView* m_pPageView = nullptr;
    engine::Text* m_pTextLoard = nullptr;
    engine::Text* m_pTextChange = nullptr;
    engine::Text* m_pTextGold = nullptr;
    engine::ImageView* m_pGoldIcon = nullptr;
    engine::ImageView* m_pImageIcon = nullptr;
    engine::Button* m_pBtnChange = nullptr;
    engine::ImageView* m_pImgLeft = nullptr;
    engine::ImageView* m_pImgRight = nullptr;
    engine::ImageView* m_priceIcon = nullptr;
    std::string m_priceTextId;
    bool m_payByItem = false;
    std::vector<CRoleHead*> m_heads;
    /// The portrait-change item's id, or 0; kept by id, as the bag may change while the dialog is open.
    int32_t m_itemId = 0;
    std::string m_changeTextId;
};
