#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

struct CMSG_SYNC_DOMINION_DETAIL_INFO;

/// The effects that a territory's building gives at its level, one line each.
class DominionBasicInfoCell : public IBaseUIComponent {
public:
    static DominionBasicInfoCell* create(const CMSG_SYNC_DOMINION_DETAIL_INFO& detail);
    void initData(const CMSG_SYNC_DOMINION_DETAIL_INFO& detail);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    engine::ListView* m_pListView = nullptr;
    engine::Ref<engine::Widget> m_template;
};

/// What a territory yields in a day, one line per kind of goods.
class DominionExtraBasicInfoCell : public IBaseUIComponent {
public:
    static DominionExtraBasicInfoCell* create(const CMSG_SYNC_DOMINION_DETAIL_INFO& detail);
    /// The level is not used: a territory yields by its grade.
    void initData(unsigned dominionId, int level);

    /// A day's yield of an amount given per gain time, worked out in single precision as the server does; 0 when
    /// the gain time is not above 0.
    static uint64_t dailyAmount(int64_t amountPerGain, int gainSeconds);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    engine::ListView* m_pListView = nullptr;
};
