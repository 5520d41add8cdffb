#pragma once

#include "config/Table.h"
#include "config/enums/BuildingType.h"
#include "config/enums/ItemSpeedUpType.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// A work queue's row on the main screen.
struct Stu_QueueCfg {
    enum class QueueType : int32_t {
        None = 0,
        FirstWorker = 1,
        SecondWorker = 2,
        Research = 3,
        Traps = 4,
        Training = 5,
        Healing = 6,
    };

    int ID = 0;
    std::string Title;
    std::string BtnTid;
    std::string Icon;
    BuildingType BuildType = BuildingType::None;
    /// The same number as the id.
    QueueType queueType = QueueType::None;
};

/// An active city boost's row on the main screen.
struct Stu_BuildBuffCfg {
    int PlusType = 0;
    std::string NameTid;
    std::string BtnTid;
    std::string Icon;
};

/// The rows of the main screen's queue panel.
class QueueConfig : public Table<QueueConfig> {
public:
    using QueueType = Stu_QueueCfg::QueueType;

    static constexpr const char* FILE_QUEUE_CONFIG = "resource/xml/queue_config.xml";

    QueueConfig() { loadQueueConfig(); }

    const Stu_QueueCfg* getConfigByID(int id) const { return findRow(m_queues, static_cast<QueueType>(id)); }
    const std::map<QueueType, Stu_QueueCfg>& getQueueConfig() const { return m_queues; }
    const std::vector<Stu_BuildBuffCfg>& getBuildBuffQueueConfig() const { return m_boosts; }

    static itemSpeedUpType getItemSpeedType(QueueType queue);
    /// `None` for the workers, who are tied to no building.
    static BuildingType getBuildingTypeByID(QueueType queue);

private:
    /// False when a section is missing; the rows before it stay.
    bool loadQueueConfig();

    std::map<QueueType, Stu_QueueCfg> m_queues;
    std::vector<Stu_BuildBuffCfg> m_boosts;
};
