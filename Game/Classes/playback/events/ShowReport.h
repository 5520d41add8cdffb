#pragma once

#include <cstdint>
#include <memory>

/// The promise to report one queued event as shown, kept by whoever shows it. Copies share one promise, so however
/// many frame events, callbacks or timers end the show, the event is reported once. A promise made for an earlier
/// batch (the video was stopped, jumped or restarted since) reports nothing. When the last copy goes without `done`,
/// the report is made then, so an actor that dies in the middle of its show cannot hold the video up.
///
///     ShowReport report(payload.report);            // nothing to keep when the flag is 0
///     effect->onEnd([report] { report.done(); });
class ShowReport {
public:
    ShowReport() = default;
    /// Keeps the promise when `flag` is non-zero, for the batch being shown now.
    explicit ShowReport(uint8_t flag);

    /// Reports the event, the first time only.
    void done() const;
    /// Whether a report is still owed.
    bool pending() const;

private:
    struct State {
        uint64_t batch = 0;
        bool reported = false;
        void report();
        ~State() { report(); }
    };
    std::shared_ptr<State> m_state;
};
