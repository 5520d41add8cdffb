#pragma once

#include "Engine/core/Object.h"
#include "UI/framework/reader/SimpleCSReader.h"
#include "base/core/Component.h"
#include "base/core/DancerID.h"
#include "playback/stage/PlaybackRegistry.h"

#include <array>
#include <vector>

class Finder;
class BindByName;
class BindByPtr;

/// A cast trump: the panel that a side plays onto the battlefield for a large group of cards, showing three of them
/// side by side. It makes an ordinary battlefield card for each card it shows, so that the trump's skills play on
/// them, and puts itself onto its side's card area.
class CastTrumpCSBComp : public Core::Component {
public:
    static constexpr PlaybackComponent kType = PlaybackComponent::CastTrump;
    static constexpr const char* SC_FILE_PATH = "ui/card_cell_4.csb";
    /// A group shows its cards here only from this size on.
    static constexpr size_t kFewestCards = 6;

    static Core::Component* create(Core::Dancer* dancer) { return new CastTrumpCSBComp(dancer); }
    explicit CastTrumpCSBComp(Core::Dancer* dancer);
    ~CastTrumpCSBComp() override;

    void initialize() override;
    void onLoaded(bool loaded) override;
    void onSetActive(bool active) override;

    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr);
    void onSetCardIds(const playback::CardIdsPayload& ids);

    /// The cards of a group that the three cells show: the first, the second and the last.
    static std::array<Core::DancerID, 3> shownCards(const std::vector<Core::DancerID>& cards);

private:
    std::vector<Core::DancerID> m_cards;
    SimpleCSReader m_reader;
    std::array<engine::Node*, 3> m_cells{};
    engine::Ref<engine::Node> m_root;
};
