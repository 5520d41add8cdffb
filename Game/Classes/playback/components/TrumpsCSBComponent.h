#pragma once

#include "Engine/core/Object.h"
#include "UI/framework/reader/SimpleCSReader.h"
#include "base/core/Component.h"
#include "base/core/DancerID.h"
#include "playback/stage/PlaybackRegistry.h"

#include <vector>

class Finder;
class BindByName;
class BindByPtr;

/// The display of a side's trumps group: the panel that stands in the side's middle card cell for the cards the
/// group shows. It keeps the list of those cards and publishes it as "show_list", with its size in "count".
class TrumpsCSBComponent : public Core::Component {
public:
    static constexpr PlaybackComponent kType = PlaybackComponent::Trumps;
    static constexpr const char* SC_FILE_PATH = "ui/card_cell_2.csb";
    /// A side has this many card cells; the panel sits in the middle one.
    static constexpr size_t kCellCount = 5;
    static constexpr size_t kMiddleCell = 2;

    static Core::Component* create(Core::Dancer* dancer) { return new TrumpsCSBComponent(dancer); }
    explicit TrumpsCSBComponent(Core::Dancer* dancer);
    ~TrumpsCSBComponent() override;

    void initialize() override;
    void onLoaded(bool loaded) override;
    void onSetActive(bool active) override;

    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr);
    void onSetCardIds(const playback::CardIdsPayload& cards);
    const std::vector<Core::DancerID>& getShownCards() const { return m_cards; }

private:
    void onCountChanged(const int& /*old*/, const int& /*now*/) {}

    std::vector<Core::DancerID> m_cards;
    SimpleCSReader m_reader;
    engine::Ref<engine::Node> m_root;
};
