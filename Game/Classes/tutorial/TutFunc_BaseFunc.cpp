/*
 * Drives a cursor over the same-named child elements of a step. execute(), next() and runStep()
 * all meet in proceed(), which either starts the child under the cursor or hands over to the
 * subclass's doNext(). doNext() usually calls runStep(), which re-enters proceed() with a fresh
 * cursor. interrupt() and done() only set a flag and then ask the manager for an advance, so the
 * flag has to be set before that call.
 */
#include "tutorial/TutFunc_BaseFunc.h"

#include "UI/framework/UIManager.h"
#include "UI/framework/dialog/IBaseDialog.h"
#include "base/Logging.h"
#include "tutorial/CTutorialManager.h"

#include <tinyxml.h>

#include <utility>

void TutFunc_BaseFunc::execute(const TiXmlElement* element)
{
    m_stepElement = element;
    // With no cursor, the proceed() below goes straight to doNext(), which also clears an
    // interruption left from an earlier run.
    m_childCursor = nullptr;
    m_startedChild = nullptr;
    m_finished = false;
    proceed();
}

int TutFunc_BaseFunc::next()
{
    // The old value is restored instead of false, so a nested call does not end the outer one's
    // answer early.
    const bool outer = std::exchange(m_answeringRunner, true);
    const int result = proceed();
    m_answeringRunner = outer;
    if (result == 0)
        leaveChild();
    return result;
}

int TutFunc_BaseFunc::proceed()
{
    if (m_finished)
        return 0;
    // With two children, runStep() starts the first, the next advance starts the second and
    // empties the cursor, and the one after that lands here.
    if (!m_childCursor || m_interrupted) {
        // Cleared before doNext(): a runStep() in there re-enters proceed(), and a flag still set
        // would send it back here instead of starting the child.
        m_interrupted = false;
        leaveChild();
        return doNext();
    }
    const TiXmlElement* child = m_childCursor;
    const char* name = child->Attribute("func");
    if (!name) {
        LOG_ERROR("Tutorial Step: lost attribute 'func'");
        return 0;
    }
    if (const char* conditionName = child->Attribute("cond")) {
        if (const TutorialConditionPtr condition{TutorialConditions::CreateProduct(conditionName)}) {
            if (condition->check(child) != 1) {
                m_childCursor = child->NextSiblingElement(m_childName.c_str());
                return 0;
            }
        } else {
            LOG_ERROR("Tutorial: no such condition '%s'", conditionName);
        }
    }
    ITutorialFunction* function = TutorialFunctions::GetObj(name);
    if (!function) {
        LOG_ERROR("Tutorial: no such function '%s'", name);
        return 0;
    }
    leaveChild();
    // Set before execute(), so that a leave or clear arriving while the child starts already
    // reaches it.
    m_startedChild = function;
    CTutorialManager::singleton()->tellStepStarted(*child);
    function->execute(child);
    m_childCursor = child->NextSiblingElement(m_childName.c_str());
    return 1;
}

void TutFunc_BaseFunc::leaveChild()
{
    if (m_startedChild)
        m_startedChild->leave();
}

void TutFunc_BaseFunc::clearChild()
{
    // The pointer is emptied before the call, so the same child is not cleared twice; leaveChild()
    // keeps it.
    if (ITutorialFunction* child = std::exchange(m_startedChild, nullptr))
        child->clear();
}

int TutFunc_BaseFunc::runStep(const std::string& name)
{
    LOG_INFO("Tutorial run step: %s", name.c_str());
    m_childName = name;
    m_childCursor = m_stepElement ? m_stepElement->FirstChildElement(name.c_str()) : nullptr;
    // With no such child the cursor stays null, so the 1 keeps the step going and the next advance
    // runs doNext().
    return m_childCursor ? proceed() : 1;
}

int TutFunc_BaseFunc::done()
{
    m_finished = true;
    // Inside the runner's advance the 0 reported is enough; another advance would end the step after this one.
    if (!m_answeringRunner)
        CTutorialManager::singleton()->Next(nullptr);
    return 0;
}

void TutFunc_BaseFunc::interrupt()
{
    m_interrupted = true;
    CTutorialManager::singleton()->Next(nullptr);
}

void TutFunc_BaseFunc::setListenUI(IBaseDialog* dialog, const std::string& uiName)
{
    // Either half may be left out, with an empty name or a null dialog. Both events go through
    // interrupt(), so doNext() runs even when children are still left to start.
    if (!uiName.empty())
        UIManager::singleton()->setOnAddUIEvent(uiName, this, [this](engine::Node*) { interrupt(); });
    if (dialog) {
        UIManager::singleton()->setOnAddUIEvent(dialog->getUIName(), this, nullptr);
        dialog->setOnExitCallback(guarded([this] { interrupt(); }));
    }
}
