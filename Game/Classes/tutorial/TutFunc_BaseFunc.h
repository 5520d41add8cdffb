#pragma once

#include "base/CallbackOwner.h"
#include "tutorial/ITutorialFunction.h"

#include <string>

class IBaseDialog;

/// A step that runs named child steps of its own element, one at a time, and its own logic between them. The
/// children are run here, not on the runner's call stack: they report their end with Next(null), which reaches this
/// step, which then starts the following child, or runs doNext() once none is left or a watched dialog came or went.
class TutFunc_BaseFunc : public ITutorialFunction, public CallbackOwner {
public:
    void execute(const TiXmlElement* element) override;
    void clear() override {}
    int next() override;
    /// The guide that ran this one as its child goes on without it: so does the child that this one runs, at every
    /// depth, so that no tap or end that it waits for is left armed.
    void leave() override { leaveChild(); }

protected:
    /// The step's own logic; returns what next() reports.
    virtual int doNext() = 0;

    /// Starts the children named `name`: what next() reports for the first, or 1 when there is none.
    int runStep(const std::string& name);
    /// Ends the step at the next advance. Always 0.
    int done();
    /// Ends the wait for children when a dialog of `uiName` opens, or when `dialog` leaves the screen.
    void setListenUI(IBaseDialog* dialog, const std::string& uiName);

    const TiXmlElement* stepElement() const { return m_stepElement; }
    /// The children being run; empty before the first runStep.
    const std::string& childName() const { return m_childName; }
    bool isFinished() const { return m_finished; }
    /// Ends the step at the next advance that something else asks for.
    void markFinished() { m_finished = true; }
    /// Clears the child last started, which may still wait on a control or a dialog when the step ends by itself.
    void clearChild();

private:
    /// What next() reports, whoever asks.
    int proceed();
    void interrupt();
    /// Tells the child last started that the step goes on without it.
    void leaveChild();

    bool m_finished = false;
    bool m_interrupted = false;
    /// The runner is asking next(): an end reported there needs no advance of its own.
    bool m_answeringRunner = false;
    const TiXmlElement* m_stepElement = nullptr;
    const TiXmlElement* m_childCursor = nullptr;
    ITutorialFunction* m_startedChild = nullptr;
    std::string m_childName;
};
