#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// One hero in detail. Its input stream starts with the hero's id.
class HeroInfoUI : public UnbuiltDialog<HeroInfoUI> {
public:
    enum class LabelType { FirstPage, SecondPage, ThirdPage, Summary, FifthPage, None };

    void _labelChanged(LabelType label);
    void onAddHeroExpButtonClicked();
};
