#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

#include <cstdint>

struct DominionSimpleInfo;

/// A territory at a glance: its picture and name, its filled offices, its heroes against what it holds, its place on
/// the map (a tap goes there), a caller's line, the time left to gather, and the player's own office there.
class CDominionBaseUI : public IBaseUIComponent {
public:
    /// The territory's short information, as the office manager keeps it.
    struct DominionBaseInfo {
        uint32_t dominionId = 0;
        uint32_t second = 0;
        uint16_t occupiedPlaces = 0;
        uint16_t heroCount = 0;
        uint16_t heroLimit = 0;
        uint16_t gatherChoice = 0;
        uint64_t remainingSeconds = 0;

        static DominionBaseInfo from(const DominionSimpleInfo& info);
    };

    static CDominionBaseUI* create();

    /// `descriptionTextId` may be null, which leaves the description as it is.
    void showInfo(const DominionBaseInfo& info, const char* descriptionTextId);
    /// Starts the gathering's countdown and bar again from the times shown.
    void updateTime();
    void updateSelfDominion();
    void onClickPosition();

    /// The bar's start, in percent of the whole gathering; 0 when its length is not known.
    static float startPercent(float remaining, float total);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    engine::Text* m_pTextBuilddes = nullptr;
    engine::ImageView* m_pImage_35 = nullptr;
    engine::Text* m_pTextPlacetxt = nullptr;
    engine::Text* m_pTextHerotxt = nullptr;
    engine::Text* m_pTextName = nullptr;
    engine::Text* m_pTextMap = nullptr;
    engine::Node* m_pPanel_1 = nullptr;
    engine::Text* m_pTextTime = nullptr;
    engine::LoadingBar* m_pLoadingBarBar = nullptr;
    engine::Text* m_pTextOffice = nullptr;
    engine::Text* m_pTextOffice_name = nullptr;
    engine::ImageView* m_pImageBuildicon = nullptr;
    int m_x = 0;
    int m_y = 0;
    float m_remaining = 0;
    float m_total = 0;
};
