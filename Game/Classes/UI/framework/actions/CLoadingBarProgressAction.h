#pragma once

#include "Engine/actions/Action.h"

/// Fills a loading bar from one percentage to another.
class CLoadingBarProgressAction : public engine::Action {
public:
    CLoadingBarProgressAction(float fromPercent, float toPercent, double seconds);

    static CLoadingBarProgressAction* create(float fromPercent, float toPercent, double seconds);
    CLoadingBarProgressAction* clone() const { return create(m_from, m_from + m_span, getDuration()); }

protected:
    void onStart() override { update(0); }
    void update(float progress) override;

private:
    float m_from;
    float m_span;
};

/// The same for an arc that empties as the value grows.
class CArcLoadingBarProgressAction : public CLoadingBarProgressAction {
public:
    CArcLoadingBarProgressAction(float fromPercent, float toPercent, double seconds);

    static CArcLoadingBarProgressAction* create(float fromPercent, float toPercent, double seconds);
};
