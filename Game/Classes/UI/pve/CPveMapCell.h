#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

#include <map>
#include <string>
#include <vector>

class CPveMainUI;
class CPvePointCell;
struct PveInfo;

/// One chapter's map: a layout made for the chapter whose nodes "m_pNode_1", "m_pNode_2" ... mark where its stages
/// stand, in the order of their ids, each with its stage point.
class CPveMapCell : public IBaseUIComponent {
public:
    /// Null for a null name.
    static CPveMapCell* create(const char* layoutFile);

    void setHost(CPveMainUI* host) { m_host = host; }
    /// Places the chapter's stage points and scrolls the host's map to the stage it marks.
    void showInfo(const PveInfo* chapter);
    /// Draws again the points that wait for `stageId`.
    void updatePoint(int stageId);
    /// The look shown of the stage's point, or null.
    engine::Widget* getPointLayer(int stageId) const;

    void setFileName(const std::string& name) { m_fileName = name; }
    bool isTheSame(const char* name) const { return name && m_fileName == name; }

private:
    std::vector<engine::Node*> m_nodes;
    std::map<int, CPvePointCell*> m_points;
    const PveInfo* m_chapter = nullptr;
    CPveMainUI* m_host = nullptr;
    std::string m_fileName;
};
