#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

/// A townsperson's offer of help for a price, and after the server has answered, what the townsperson says next.
class CNpcHelpUI : public IUniqueDialog<CNpcHelpUI> {
public:
    enum NpcKind : int { kMage = 1, kWarrior = 2 };

    struct ShowData {
        int npcKind = 0;
        /// The number of the first line said after the offer is taken.
        int step = 0;
    };

    const char* getUIFilePath() const override { return "ui/guide_talk_0.csb"; }

    void initData(const ShowData& data);
    /// Shows the offer again.
    void initData() { showBuy(); }
    /// Shows the next line, or closes when there is none.
    void updateNext();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    void showBuy();
    void accept();

    engine::Button* m_Btntalk_3 = nullptr;
    engine::Node* m_pLayer_hide = nullptr;
    engine::ImageView* m_pimgresource = nullptr;
    engine::ImageView* m_pimg_hero = nullptr;
    engine::Text* m_pTextresourcenum = nullptr;
    engine::Text* m_pText_talk_0 = nullptr;
    int m_npcKind = 0;
    int m_step = 0;
};
