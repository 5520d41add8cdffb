#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "net/messages/dominionDetail.h"

struct TextInfo;
namespace base {
class JsonReader;
}

/// One piece of a territory's news: a sentence made from its record, its kind as an icon and its age, with a button
/// to its battle's report when it names one and a button that shares it to chat.
class DominionInfomationDetailUI : public IBaseUIComponent {
public:
    static DominionInfomationDetailUI* createCell();

    /// Shows an entry. A cell shown again for another entry first goes back to its layout's look, so that a table
    /// may reuse it.
    void initData(const DominionLatestInfo& entry);
    /// The height that the entry gives the cell, which it shows then but for its time: cheaper than `initData`, for
    /// measuring a long list with one cell.
    float measure(const DominionLatestInfo& entry);
    /// Puts the text into the content label and makes the cell as much taller as the label grows.
    void setTextDolayout(const TextInfo& text);

    void onClickRebortDetail();
    void onClickShare();

    const std::string& getReportId() const { return m_reportId; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    /// The look that the layout gave, as the first entry found it.
    struct LayoutLook {
        bool taken = false;
        engine::Size cell;
        engine::Size content;
        engine::Size contentArea;
        std::string contentText;
        std::string picture;
        bool detailShown = false;
        bool timeShown = false;
    };
    void takeOrRestoreLayoutLook();
    void present(const DominionLatestInfo& entry);
    /// False when the territory has no row, or the cell no content label.
    bool presentRecord(const base::JsonReader& record);
    void presentQuiet();
    void setIcon(DominionLatestType type);

    engine::ImageView* m_pImgBg = nullptr;
    engine::Button* m_pBtnDetail = nullptr;
    engine::Text* m_pTextContent = nullptr;
    engine::Text* m_pTextTime = nullptr;
    std::string m_reportId;
    std::string m_content;
    DominionLatestType m_type = DominionLatestType::None;
    LayoutLook m_layout;
    /// Whether an entry changed the cell from its layout's look.
    bool m_changed = false;
};

/// The sentence of a news record and whether it names a battle report, for a kind from 1 to 6; empty for others.
struct DominionNewsLine {
    std::string textId;
    std::vector<std::string> values;
    std::string reportId;
    bool hasDetail = false;
};
DominionNewsLine dominionNewsLine(DominionLatestType type, const base::JsonReader& record,
                                  const std::string& dominionName);
