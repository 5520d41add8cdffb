#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/framework/messagebox/MessageBoxParts.h"

/// How the two single-instance boxes report: the answer, and then `Event::Closed` when they close.
template <class T, class Event>
class AnswerBox : public IUniqueDialog<T> {
public:
    using Callback = std::function<void(const Event&)>;

    UILevel getUILevel() const override { return UILevel::MessageBox; }
    bool isAutoClosable() const override { return m_autoClose; }

protected:
    /// The callback of the request before hears nothing more.
    void takeRequest(Callback callback, bool autoClose)
    {
        m_callback = std::move(callback);
        m_autoClose = autoClose;
        ++m_requestCount;
        messagebox::setWaysOut(this->finder(), autoClose, autoClose, [this] { this->close(); });
    }

    /// Stays open if the callback has put a new question into the box.
    void answer(Event event)
    {
        if (this->isClosing())
            return;
        const unsigned request = m_requestCount;
        report(event);
        if (m_autoClose && request == m_requestCount)
            this->close();
    }

    void onClose() override { report(Event::Closed); }

private:
    void report(Event event) const
    {
        if (const Callback callback = m_callback)
            callback(event);
    }

    Callback m_callback;
    unsigned m_requestCount = 0;
    bool m_autoClose = true;
};
