#pragma once

#include <functional>

class SceneTest;

/// A video whose battle's fight runs beside the frames on a thread of its own, in real time, as on a phone: how many
/// frames a wait takes is then the machine's. The screens' tests that watch the fight and the frames meet play it so;
/// the journeys' frames wait for the fight instead (`Journey`).
namespace besidethefight {

/// Steps the test's frames until `done`. A busy machine stretches how long that takes, not what the video shows: the
/// wait fails only once a minute of the wall clock passes in which the video shows no event and its fight neither
/// comes to wait nor ends, as it does when an event is lost or the fight hangs.
bool stepUntil(SceneTest& test, const std::function<bool()>& done);

} // namespace besidethefight
