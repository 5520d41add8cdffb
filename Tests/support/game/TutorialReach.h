#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

class ITutorialCondition;

/// Follows a play of the tutorial from its construction to its end: the kinds of step that the runner and its guides
/// start and the conditions that are asked and that hold, by their script names. It resets the runner, whose start
/// conditions, kept from an earlier play in the same process, would not be seen: make it before the play begins.
///
///     TutorialReach reach;
///     ...                                      // play
///     EXPECT_EQ(reach.steps().size(), 76);
class TutorialReach {
public:
    struct Tally {
        std::set<std::string> steps;
        std::set<std::string> conditionsAsked;
        std::set<std::string> conditionsHeld;
        /// The kinds of step started for the first time that no picture shows yet, with the frames still to wait.
        std::map<std::string, int> awaitingPictures;
    };

    /// Pictures, when taken, are named by `pictures` and the kind of step.
    explicit TutorialReach(std::string pictures = "tutorial-step-");
    /// Stops following: the runner's watch is taken off and the conditions are made as before.
    ~TutorialReach();
    TutorialReach(const TutorialReach&) = delete;
    TutorialReach& operator=(const TutorialReach&) = delete;

    const std::set<std::string>& steps() const { return m_tally->steps; }
    const std::set<std::string>& conditionsAsked() const { return m_tally->conditionsAsked; }
    const std::set<std::string>& conditionsHeld() const { return m_tally->conditionsHeld; }

    /// Once a frame: calls `shoot` with the pictures' name and the step's ("tutorial-step-Click") for each kind of step
    /// first started `kPictureFrames` frames before, so that the picture shows its screen once what the step began has
    /// settled.
    void takePictures(const std::function<void(const std::string& name)>& shoot);
    static constexpr int kPictureFrames = 30;

private:
    std::string m_pictures;
    std::shared_ptr<Tally> m_tally = std::make_shared<Tally>();
    std::map<std::string, std::function<ITutorialCondition*()>> m_factories;
};
