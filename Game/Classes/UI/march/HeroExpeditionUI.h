#pragma once

#include "unbuilt/UnbuiltDialog.h"

#include <functional>
#include <optional>
#include <vector>

namespace Core {
class DataStream;
}

/// The march dispatch dialog: before a march leaves the city the player picks its heroes (or a preset queue),
/// sees its power, soldiers, load or stamina, the gold to fill the soldiers and the march time, and confirms.
/// The dialog does not know what it sends: the opener's callback gets the chosen heroes and starts the march.
///
/// Open it with its show data:
///
///     HeroExpeditionUI::showUI(false, {.dispatch = [=](const auto& heroes) { map->doMarch(...); },
///                                      .marchKind = EMarchType::Gather, .distance = tiles, .resourceKind = id});
///
/// A caller that hands a dialog's input on as a stream (the map's menus, the tutorial) writes the same data with
/// `writeShowData` and opens it with `showUIWithStream`; `readShowData` is the one place that reads it.
class HeroExpeditionUI : public UnbuiltDialog<HeroExpeditionUI> {
public:
    /// Starts the march with the chosen heroes, in the order the dialog shows them.
    using DispatchCallback = std::function<void(const std::vector<int>& heroIds)>;

    /// The most heroes a march takes.
    static constexpr int kMaxHeroes = 5;
    /// The march kind of a dialog that was never told one.
    static constexpr int kDefaultMarchKind = 124;
    /// The march kind that costs stamina instead of carrying a load.
    static constexpr int kStaminaMarchKind = 2;

    struct ShowData {
        /// Empty: the confirm uploads the heroes and closes without marching.
        DispatchCallback dispatch = nullptr;
        /// An `EMarchType` value as the server numbers it.
        int marchKind = kDefaultMarchKind;
        /// Straight-line distance in tiles from the player's castle to the target.
        float distance = 0;
        /// The resource table id of a field to gather from; 0 for any other target.
        int resourceKind = 0;
        /// The most heroes this march may take (1 to 5); unset keeps what an open dialog has, 5 in a new one.
        std::optional<int> heroLimit = std::nullopt;
    };

    /// The stream form of the show data: the callback's address at full width, then the march kind, the distance,
    /// and the resource kind and hero limit when given. It points into `data`, which must live until the show
    /// returns; the dialog copies the callback.
    static Core::DataStream writeShowData(const ShowData& data);
    /// Reads the stream back from its start; a value it lacks keeps the one in `current`, except the resource
    /// kind, which is 0 then.
    static ShowData readShowData(const Core::DataStream& stream, ShowData current);
    static ShowData readShowData(const Core::DataStream& stream);
};
