#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "data/chat/ShareTarget.h"

#include <functional>
#include <string>

namespace engine {
class ListView;
class Text;
} // namespace engine

/// What a share pop-up is handed: how the sharing ends and how to write the chat message.
struct Stu_DominionInfomationShareUI_Info {
    /// Writes the chat message to share on the chosen channel into the text.
    using Writer = std::function<void(MyEnumShareType target, std::string& text)>;

    /// Not 0: the writer sends the message itself and shows its own tip; the pop-up only calls it.
    int kind = 0;
    /// Which confirmation the player sees: 1 a mail's, any other value a place's.
    int mode = 0;
    Writer write;
    /// The map tile shared, shown by the second pop-up only.
    int x = 0;
    int y = 0;
};

/// Asks on which chat channel to share a mail, a piece of equipment, news or a place; the opener writes the message.
/// A show while it is open keeps the first share.
class DominionInfomationShareUI : public IUniqueDialog<DominionInfomationShareUI> {
public:
    using Writer = Stu_DominionInfomationShareUI_Info::Writer;
    using ShowData = Stu_DominionInfomationShareUI_Info;

    const char* getUIFilePath() const override { return "ui/alliance_standings_share_1.csb"; }

    void handleCustomData(const ShowData& data) { m_info = data; }
    /// The share is taken when the pop-up opens; a later show changes nothing.
    void initData(const ShowData&) {}

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    ShowData m_info;
    engine::Text* m_pTextInfo = nullptr;
    engine::ListView* m_pListView = nullptr;
};

/// Fills a share pop-up's list with one cell for each channel the player can share to now.
void fillShareChannels(engine::ListView* list, const Stu_DominionInfomationShareUI_Info& info);
