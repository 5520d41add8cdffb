#pragma once

/// Stores values, and remembers whether any of them was new.
class ChangeTracker {
public:
    template <class Field, class Value>
    void set(Field& field, const Value& value)
    {
        if (field != value) {
            field = value;
            m_changed = true;
        }
    }
    void note(bool changed) { m_changed = m_changed || changed; }
    bool changed() const { return m_changed; }

private:
    bool m_changed = false;
};
