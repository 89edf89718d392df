/*
 * Converts between dotted IPv4 text and the stored address through inet_pton and inet_ntop, which
 * both work in network byte order, so no bytes are swapped here.
 */
#include "PlatformKit/Net/SystemAddress.h"

#include <arpa/inet.h>

namespace plat
{
bool SystemAddress::FromDottedText(const std::string& text, uint16_t port, SystemAddress& out)
{
    in_addr address;
    if (inet_pton(AF_INET, text.c_str(), &address) != 1)
        return false;
    out.binaryAddress = address.s_addr;
    out.port = port;
    out.systemIndex = 0xFFFF;
    return true;
}

std::string SystemAddress::ToString(bool withPort) const
{
    if (IsUnassigned())
        return withPort ? "UNASSIGNED_SYSTEM_ADDRESS" : "";
    char text[INET_ADDRSTRLEN] = {};
    in_addr address;
    address.s_addr = binaryAddress;
    inet_ntop(AF_INET, &address, text, sizeof text);
    std::string result = text;
    if (withPort)
        result += ":" + std::to_string(port);
    return result;
}
}
