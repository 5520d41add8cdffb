#pragma once

#include "unbuilt/UnbuiltDialog.h"

#include <string>

/// One hero in detail. Its input stream starts with the hero's id.
class HeroInfoUI : public UnbuiltDialog<HeroInfoUI> {
public:
    enum class LabelType { FirstPage, SecondPage, ThirdPage, Summary, FifthPage, None };

    /// Redraws a row of stars from its left end: a full star for each whole one of `stars`, then a half star for
    /// what is left over. Pictures that do not load are left out.
    static void setHeroStarShow(engine::Node* row, const std::string& fullPicture, const std::string& halfPicture,
                                float stars);

    void _labelChanged(LabelType label);
    void onAddHeroExpButtonClicked();
};
