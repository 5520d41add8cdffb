#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

#include <string>

/// One reward of a gift pack: an item, a resource or a hero with its count.
class CGiftPackDetailCell : public IBaseUIComponent {
public:
    static CGiftPackDetailCell* createResoucre(int type, int count);
    static CGiftPackDetailCell* createItem(int id, int count);
    static CGiftPackDetailCell* createHero(int heroId, int count);

    virtual void initItem(int id, int count);
    virtual void initResource(int type, int count);
    virtual void initHero(int heroId, int count);

    CGiftPackDetailCell() = default;

protected:
    /// The texts that the name and the count are written in.
    CGiftPackDetailCell(const char* nameTextId, const char* countTextId)
        : m_nameTextId(nameTextId), m_countTextId(countTextId)
    {}

    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initController() override {}

    const char* m_nameTextId = "package_info_itemname";
    const char* m_countTextId = "package_info_itemnum";
    engine::Text* m_pTextItemname = nullptr;
    engine::Text* m_pTextItemnum = nullptr;
    engine::Node* m_pNodeItem = nullptr;
    engine::ImageView* m_pImageItem = nullptr;
};
