// The device the application believes it runs on: system name and version,
// model, idiom and orientation notifications. The default is a phone on
// system "8.2", so every version test of the shell holds; tests change it.
#pragma once

#include <string>

namespace plat
{
enum class UserInterfaceIdiom
{
    Phone,
    Pad
};

class Device
{
public:
    static Device& current();

    const std::string& systemName() const { return m_SystemName; }
    const std::string& systemVersion() const { return m_SystemVersion; }
    const std::string& model() const { return m_Model; }
    // The hardware model identifier ("iPhone5,2" style), for device tables.
    const std::string& modelIdentifier() const { return m_ModelIdentifier; }
    UserInterfaceIdiom userInterfaceIdiom() const { return m_Idiom; }

    void setSystemVersion(std::string version) { m_SystemVersion = std::move(version); }
    void setModel(std::string model, std::string identifier, UserInterfaceIdiom idiom);

    // True when the system version is `version` or later, compared the
    // platform's numeric way ("8.10" is later than "8.2").
    bool systemVersionAtLeast(const std::string& version) const;

    bool generatesDeviceOrientationNotifications() const { return m_Generating; }
    void beginGeneratingDeviceOrientationNotifications() { m_Generating = true; }
    void endGeneratingDeviceOrientationNotifications() { m_Generating = false; }

private:
    std::string m_SystemName = "iPhone OS";
    std::string m_SystemVersion = "8.2";
    std::string m_Model = "iPhone";
    std::string m_ModelIdentifier = "iPhone5,2";
    UserInterfaceIdiom m_Idiom = UserInterfaceIdiom::Phone;
    bool m_Generating = false;
};

// Compares two texts the way a numeric string search does: runs of digits
// compare as numbers (leading zeros ignored, any length), everything else
// byte by byte. Answers -1, 0 or 1.
int CompareNumeric(const std::string& a, const std::string& b);
} // namespace plat
