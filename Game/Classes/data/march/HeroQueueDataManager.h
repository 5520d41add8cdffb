#pragma once

/// The player's marching hero queues.
class HeroQueueDataManager {
public:
    static HeroQueueDataManager* singleton();

    /// The dispatch dialog's automatic-recruit switch, which the device settings file stores.
    bool isAutoRecruit() const { return m_autoRecruit; }
    void setAutoRecruit(bool on) { m_autoRecruit = on; }

private:
    bool m_autoRecruit = false;
};
