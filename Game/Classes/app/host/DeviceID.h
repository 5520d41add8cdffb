#pragma once

#include <string>

/// What the host knows of the device. An answer is kept for the rest of the run unless it is empty.
class DeviceID {
public:
    /// The class path of the game's own host classes, ending in '/'.
    static const std::string& getJniPackPath();

    /// Both are null when the host lacks the method.
    static const char* getDeviceID();
    static const char* getCountry();
    /// A description of the device without any spaces; never null.
    static const char* getDeviceInfo();
    /// Asks the host again at the next call, as for a host that stands for another device.
    static void forgetAnswers();

private:
    static const std::string s_spathJni;
    static std::string s_sDevID;
    static std::string s_sDevInfo;
    static std::string s_sLocalCountry;
};
