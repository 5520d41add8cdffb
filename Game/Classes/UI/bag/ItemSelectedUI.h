#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "base/SSString.h"

struct ClientItem;
struct TextInfo;

/// The item view that unfolds under a tapped item of a grid: the item's name and description and, for an item that
/// can be used, the button that uses it. What a use does is the item's row's business: it may open another
/// feature's dialog, ask first, say why not now, ask how many, or send the use to the server at once. The grid owns
/// one view and moves it from row to row; a use never closes it.
class ItemSelectedUI : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/itemuse.csb";

    /// Null when the view cannot be made.
    static ItemSelectedUI* createSelectedUI();

    /// Nothing for an id that the table lacks: the view keeps what it showed.
    void setItemID(int itemId);
    int getItemID() const { return m_itemId; }
    void onUseButtonClicked();

    /// Fills the "{1}" of an item's name with the name of what it turns into, and for equipment "{2}" with its hero.
    static void composNameOrDescribTid(const ClientItem* item, TextInfo& name);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    static void onUseFunctionItem(const ClientItem* item);
    static void _useBuffItem(const ClientItem* item);
    static void _defaultTypeUseItem(const ClientItem* item);

    int m_itemId = 0;
    engine::Widget* m_pBtnItemuse = nullptr;
    engine::Text* m_pTextItemusea = nullptr;
    engine::Text* m_pTextItemuseb = nullptr;
    SSString m_nameFormat;
    SSString m_describeFormat;
};

/// The sound of using a count of an item in one go: a resource box plays the sound of its first resource.
int batchUseSound(int itemId);
