#pragma once

#include "Engine/actions/Action.h"
#include "base/SSString.h"

/// Counts the time shown by a text widget up or down, one second per second.
class CTimeTextCounterAction : public engine::Action {
public:
    /// The time takes the place of "{1}" in `textTemplate`, if there is one. `parts` limits its fields.
    CTimeTextCounterAction(SSString textTemplate, int fromSeconds, int toSeconds, unsigned parts);

    static CTimeTextCounterAction* create(int fromSeconds, int toSeconds, unsigned parts);
    static CTimeTextCounterAction* create(const SSString& textTemplate, int fromSeconds, int toSeconds, unsigned parts);
    CTimeTextCounterAction* clone() const { return create(m_template, m_from, m_to, m_parts); }

protected:
    void onStart() override;
    void update(float progress) override;

private:
    void show(int seconds);

    SSString m_template;
    int m_from;
    int m_to;
    unsigned m_parts;
    int m_shown;
};
