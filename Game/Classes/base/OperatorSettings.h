#pragma once

#include <map>
#include <string>
#include <string_view>

/// The values that whoever operates the game supplies: addresses, keys and device paths. They are read once from
/// "resource/local/settings.xml", whose entries are <Setting name="..." value="..."/>.
class OperatorSettings {
public:
    static OperatorSettings& singleton();

    /// Empty when the file has no such entry.
    std::string get(std::string_view name) const;
    /// Overrides the file for this run, as a sandbox does whose services listen on a free port.
    void set(std::string_view name, std::string value);
    /// Reads the file again, for when it has changed; what set() overrode goes.
    void readAgain();

    /// Turns a server's four address numbers, "{1}" to "{4}", into a host name.
    static constexpr std::string_view kHostNameTemplate = "host_name_template";
    /// The eight bytes of the DES key.
    static constexpr std::string_view kCipherKey = "cipher_key";
    static constexpr std::string_view kExternalStorageRoot = "external_storage_root";
    /// The account id whose taps on a server map event feed the map sample land battles; empty for none.
    static constexpr std::string_view kTestAccountId = "test_account_id";

    /// Where crash dumps and the network-error log go; ends in '/'. A relative root lies in the writable directory.
    std::string externalStorageDir() const;

private:
    OperatorSettings();

    std::map<std::string, std::string, std::less<>> m_values;
};
