#pragma once

#include "UI/framework/component/CellTemplate.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"

#include <cstdint>
#include <functional>
#include <vector>

struct CMSG_HERO_SOUL_STRENGTHEN_RESULT;
namespace Core {
class DataStream;
}
namespace engine {
class Button;
class ImageView;
class Text;
} // namespace engine

/// Asks before a strengthening item is used on every soul that a hero holds: a row of those souls, what the item
/// does, how many are left, and the button that sends the request. Working from the soul dialog's list it stays
/// open between strengthens and shows each result on its souls; with a single given item it closes at once.
class UpgreadSoulCheckUI : public IUniqueDialog<UpgreadSoulCheckUI> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/ui5_dragon_4.csb";
    static constexpr int SC_HERO_MAX_SOUL_COUNT = 5;
    static constexpr int SC_ITEM_CHILD_TAG = 1024;

    /// The stream holds these in this order. Any list mode but 0 lists every item.
    struct ShowData {
        int32_t heroId = 0;
        int32_t itemId = 0;
        int32_t listMode = 0;
        /// Told when the request goes, so that the list it came from offers the item no more.
        std::function<void()> onSent;
    };

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    void initData(const Core::DataStream& stream);
    void initData(const ShowData& data);

    /// Lays out the souls of the hero and sets the button by whether any of them can still grow.
    void setHeroID(int heroId);
    void setItemUsed(bool used) { m_itemUsed = used; }
    void onButtonClicked();
    void onCmsgHeroSoulStrengthenResult(const CMSG_HERO_SOUL_STRENGTHEN_RESULT& message);
    void onHeroDataChanged(const std::vector<int>& heroIds);
    void onItemDataChanged(const std::vector<int>& kinds, const std::vector<int>& itemIds);

    bool isItemUsed() const { return m_itemUsed; }
    engine::Node* soulLayer() const { return m_pLayerHeroSoul; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void onClose() override;

private:
    bool listsAll() const { return m_listMode != 0; }
    void showCount(int count);
    void sendStrengthen() const;

    engine::Node* m_pLayerHeroSoul = nullptr;
    engine::Text* m_pTextPrompt = nullptr;
    engine::Text* m_pTextStrengthen = nullptr;
    engine::Button* m_pBtnSoul_strengthen = nullptr;
    engine::Node* m_pNodeExplanation = nullptr;
    engine::Text* m_pTextNum = nullptr;
    SSString m_countTid;
    SSString m_buttonTid;
    int32_t m_heroId = 0;
    int32_t m_itemId = 0;
    std::function<void()> m_onSent;
    bool m_itemUsed = false;
    int32_t m_listMode = 0;
};

/// One soul in the strengthen confirmation: its icon, and its level or the mark of its highest. A tap shows the
/// soul in detail.
class UpgreadSoulCheckCell : public CellTemplate<UpgreadSoulCheckCell> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/ui5_dragon_7.csb";

    const char* getFilePath() const override { return SC_UI_FILE_PATH; }
    /// A soul that the table lacks leaves the cell as it was.
    void setSoulID(int slotIndex, int soulId, int soulLevel, int listMode);
    /// Plays the result of a strengthen on the soul, if it is this cell's.
    void showEffect(int slotIndex, int result);

    int getSlotIndex() const { return m_slotIndex; }
    int getSoulID() const { return m_soulId; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::ImageView* m_pImgSoul = nullptr;
    engine::Text* m_pTextSoulLv = nullptr;
    SSString m_levelTid;
    engine::Node* m_pImgMax = nullptr;
    int32_t m_slotIndex = -1;
    int32_t m_soulId = 0;
    int32_t m_soulLevel = 0;
    int32_t m_listMode = 0;
};
