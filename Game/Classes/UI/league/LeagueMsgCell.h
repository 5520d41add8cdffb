#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "net/messages/leagueLatest.h"

#include <array>
#include <functional>

struct TextInfo;

/// One entry of the league's event log: its line in a coloured bubble, and for some kinds a tap that leads to what
/// the entry is about.
class LeagueMsgCell : public IBaseUIComponent {
public:
    static LeagueMsgCell* createCell(const LeagueLatestInfo& entry);
    void initData(const LeagueLatestInfo& entry);

    /// Sets the text and fits the row to it.
    void initText(const TextInfo& text);
    /// Shows the bubble that the league's table gives the text id.
    void initLayout(const std::string& textId);
    void setTapAction(std::function<void()> action) { m_tap = std::move(action); }

    /// 0 for the league's declaration.
    uint64_t entryId() const { return m_entryId; }
    bool hasTapAction() const { return static_cast<bool>(m_tap); }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    void onTapped();

    engine::Text* m_pTextScrolling = nullptr;
    uint64_t m_entryId = 0;
    std::function<void()> m_tap;
    engine::Size m_textSize;
    engine::Size m_bubbleSize;
    engine::Size m_cellSize;
    std::array<engine::Node*, 4> m_bubbles{};
};

/// A line with a date between the entries of the log.
class LeagueTimeCell : public IBaseUIComponent {
public:
    static LeagueTimeCell* createCell(uint64_t time);
    void initTime(uint64_t time);
};

/// Formats an entry for a cell, into `out`, or both. False when its kind has no formatter.
bool getTextInfo(const LeagueLatestInfo& entry, TextInfo* out, LeagueMsgCell* cell);
