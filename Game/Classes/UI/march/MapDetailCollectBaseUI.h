#pragma once

#include "UI/framework/reader/Binding.h"
#include "UI/framework/reader/LayoutTexts.h"
#include "config/text/TextInfo.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Button;
class ImageView;
class ListView;
class Text;
} // namespace engine
struct SResourceSyncInfoBase;
struct SResourceConfigInfo;

/// What a gathering or a training stay has come to, worked out once when its detail opens.
struct GatheringFigures {
    /// Seconds still to go; 0 or below once the stay is over.
    int remain = 0;
    /// Seconds gone.
    int elapsed = 0;
    /// Experience that the heroes gain each second.
    float experiencePerSecond = 0;
    /// The training speed as the detail words it: the base per hour and, with a bonus, " + " the bonus.
    std::string trainingSpeed;
};
/// `now` and `receivedAt` are on the local second clock; `factor` is the march's experience factor.
GatheringFigures gatheringFigures(uint32_t totalSeconds, uint32_t remainAtReceipt, int receivedAt, int now,
                                  uint32_t factor, const SResourceConfigInfo& field);
/// What a gathering speed in ten-thousandths of a unit a second comes to over `seconds`, cut to whole units.
int64_t gatheredIn(uint32_t rate, float seconds);

/// The part that the gathering and the training detail share: the field's name and place, the heroes of the march
/// that stays there, the time left of the gathering boost and the line of heroes out of five. Each dialog adds its
/// own counters, and closes itself when the stay ends.
class MapDetailCollectBaseUI {
public:
    static constexpr int kBoostKind = 7;
    static constexpr int kMostHeroes = 5;

    virtual ~MapDetailCollectBaseUI() = default;

    virtual void CloseSelf() = 0;

protected:
    void bindController(const Finder& find, const BindByName& onClick);
    /// Fills the shared part; false, with nothing shown, when the field's row, the gathering or its march is missing.
    bool initFromInfo(const SResourceSyncInfoBase& field);
    /// The figures of the gathering on the field, or nothing without the row or the gathering.
    static std::optional<GatheringFigures> figuresOf(const SResourceSyncInfoBase& field);
    /// Keeps a label at a text of the time since it started, for `seconds`; then the dialog closes when `closing`.
    void runCounter(engine::Text* label, float seconds, std::function<SSString(float elapsed)> textAt, bool closing);
    void openBoost();

    engine::Text* m_pTextName = nullptr;
    engine::Text* m_pTextTotal = nullptr;
    engine::Text* m_pTextTotalnum = nullptr;
    engine::Text* m_pTextSpeed = nullptr;
    engine::Text* m_pTextCollection = nullptr;
    engine::Text* m_pTextTime = nullptr;
    engine::Text* m_pTextDetails = nullptr;
    engine::Text* m_pTextExp_Hour = nullptr;
    engine::Text* m_pTextExp = nullptr;
    engine::Button* m_pButtonAdd = nullptr;
    engine::ListView* m_pListView = nullptr;
    engine::ImageView* m_pImgIcon = nullptr;

    std::optional<TextInfo> m_nameEntry;
    std::optional<TextInfo> m_speedEntry;
    std::optional<TextInfo> m_collectionEntry;
    std::optional<TextInfo> m_timeEntry;
    std::optional<TextInfo> m_totalEntry;
    UITextInfo m_forceText;
};
