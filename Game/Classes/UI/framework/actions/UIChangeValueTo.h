#pragma once

#include "Engine/actions/Action.h"

#include <cstdint>
#include <optional>
#include <string>

/// Rolls the number shown by a text widget to a new value.
class UIChangeValueTo : public engine::Action {
public:
    UIChangeValueTo(double seconds, int from, int to, const char* suffix);

    static UIChangeValueTo* create(double seconds, int from, int to, const char* suffix = nullptr);
    UIChangeValueTo* clone() const { return create(getDuration(), m_from, m_to, m_suffix.c_str()); }

protected:
    void onStart() override { m_shown.reset(); }
    void update(float progress) override;

private:
    int m_from;
    int m_to;
    std::string m_suffix;
    /// The value last written: a frame that rolls to the same value builds no text.
    std::optional<int64_t> m_shown;
};

/// The same for a large number, shown with its digits grouped: "1,234,567".
class UIChangeValueThousandTo : public engine::Action {
public:
    UIChangeValueThousandTo(double seconds, int64_t from, int64_t to) : Action(seconds), m_from(from), m_to(to) {}

    static UIChangeValueThousandTo* create(double seconds, int64_t from, int64_t to);
    UIChangeValueThousandTo* clone() const { return create(getDuration(), m_from, m_to); }

protected:
    void onStart() override { m_shown.reset(); }
    void update(float progress) override;

private:
    int64_t m_from;
    int64_t m_to;
    std::optional<int64_t> m_shown;
};
