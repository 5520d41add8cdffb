#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/framework/reader/SimpleCSReader.h"
#include "base/SSString.h"

#include <array>

namespace engine {
class BitmapText;
}

/// The wishing pool: three wishes side by side, for wood, food and iron, each with what it yields next and whether
/// it is free or what it costs in gold. A wish goes through the wishing pool manager; when the server grants it, the
/// dialog shows the gain, with the factor of a critical wish, and flies ten icons of the resource to the bar.
class CWishPoolUI : public IUniqueDialog<CWishPoolUI> {
public:
    /// A show after a wish carries the wish's multiplier.
    using ShowData = int;

    static constexpr int kFlights = 10;
    static constexpr float kFlightInterval = 0.2f;
    static constexpr int kPlainEffect = 1059;
    static constexpr int kCriticalEffect = 1132;

    CWishPoolUI();
    ~CWishPoolUI() override;

    const char* getUIFilePath() const override { return "ui/city_wishingpool.csb"; }

    void initData();
    void initData(const ShowData& multiplier);

    /// Redraws every label from the manager and the player.
    void upDateInfo();
    /// The manager's call after a wish that the server granted.
    void serverWishMsgBack();

    void onClickWood() { wish(0); }
    void onClickFood() { wish(1); }
    void onClickIron() { wish(2); }

    int getMultiplier() const { return m_multiplier; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    struct Section {
        engine::Widget* button = nullptr;
        engine::Text* caption = nullptr;
        engine::Text* amount = nullptr;
        engine::Text* gold = nullptr;
        engine::Text* goldCaption = nullptr;
        engine::Node* goldMark = nullptr;
        engine::Text* freeNote = nullptr;
        SSString freeTextId;
    };

    /// Makes a wish for the section's resource, asking first where the player must be asked.
    void wish(size_t section);
    void wishLogic(int resource, int64_t cost);
    void playCritEffect();
    void showSpecialEffect(const char* nodeName, int type);

    int m_multiplier = 0;
    std::array<Section, 3> m_sections{};
    engine::Text* m_pTextChatText = nullptr;
    engine::Text* m_pTextWishnum = nullptr;
    engine::Text* m_pTextStarnum = nullptr;
    engine::Node* m_pNodeEffect = nullptr;
    SSString m_wishTextId;
    SSString m_captionTextId;
    SSString m_amountTextId;
    SSString m_goldCaptionTextId;

    /// The critical-wish panel, a layout of its own read once into the dialog.
    SimpleCSReader m_critReader;
    engine::Node* m_pPanel1 = nullptr;
    engine::BitmapText* m_pBitmapFontLabel = nullptr;
};
