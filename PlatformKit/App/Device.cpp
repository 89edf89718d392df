// The current device and numeric version comparison.
#include "PlatformKit/App/Device.h"

#include <cctype>

namespace plat
{
// Holds one device record for the whole process, created on the first call of current, so a
// setter's change reaches later readers, and its version test rests on CompareNumeric's ordering.
Device& Device::current()
{
    static Device device;
    return device;
}

void Device::setModel(std::string model, std::string identifier, UserInterfaceIdiom idiom)
{
    m_Model = std::move(model);
    m_ModelIdentifier = std::move(identifier);
    m_Idiom = idiom;
}

bool Device::systemVersionAtLeast(const std::string& version) const
{
    return CompareNumeric(m_SystemVersion, version) >= 0;
}

int CompareNumeric(const std::string& a, const std::string& b)
{
    auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size())
    {
        if (digit(a[i]) && digit(b[j]))
        {
            // Compare digit runs without converting, so no length overflows.
            while (i < a.size() && a[i] == '0')
                ++i;
            while (j < b.size() && b[j] == '0')
                ++j;
            size_t si = i, sj = j;
            while (i < a.size() && digit(a[i]))
                ++i;
            while (j < b.size() && digit(b[j]))
                ++j;
            // With leading zeros skipped, the longer run is the larger number: for "8.10" against
            // "8.2" the runs "10" and "2" have lengths 2 and 1, so the answer is 1 before a digit
            // is compared.
            size_t li = i - si, lj = j - sj;
            if (li != lj)
                return li < lj ? -1 : 1;
            for (size_t k = 0; k < li; ++k)
                if (a[si + k] != b[sj + k])
                    return a[si + k] < b[sj + k] ? -1 : 1;
            continue;
        }
        if (a[i] != b[j])
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]) ? -1 : 1;
        ++i;
        ++j;
    }
    // The shared part was equal, so the text with something left is the later one: "8.2.1" is
    // later than "8.2", and so is "8.2.0".
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}
} // namespace plat
