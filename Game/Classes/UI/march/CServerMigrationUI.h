#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/framework/reader/LayoutTexts.h"
#include "config/text/TextInfo.h"

struct CMSG_MIGRATE_ITEM_COST_RETURN;
class BBRichText;

namespace engine {
class Button;
}

/// Moves the player's castle into another server for migration passes. It asks the server what the move costs, shows
/// what the player holds and needs, and on confirm sends the move and waits for its result. Whether the passes
/// suffice is the server's judgement.
class CServerMigrationUI : public IUniqueDialog<CServerMigrationUI> {
public:
    static constexpr int kMigrationItemId = 411;

    struct ShowData {
        int serverId = 0;
    };

    ~CServerMigrationUI() override;

    const char* getUIFilePath() const override { return "ui/map_server_banner_Immigration.csb"; }
    /// Every show asks again what the move to its server costs.
    void initData(const ShowData& data);

    void onMessage(const CMSG_MIGRATE_ITEM_COST_RETURN& reply);
    void onClicked();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    void showCaption(int held, int needed);

    UITextInfo m_prompt;
    engine::Button* m_pBtnImmigration = nullptr;
    BBRichText* m_caption = nullptr;
    TextInfo m_captionEntry;
};

/// How many migration passes the player holds.
int heldMigrationItems();
