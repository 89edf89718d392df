// Generic password items by service and account, kept for the signed-in
// user only: one property-list file per service in an owner-only folder
// (0700) of the sandbox's Library, each file 0600 and replaced atomically.
// A folder or file that is a symbolic link, or that another user owns, is
// never read or written.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plat
{
class Keychain
{
public:
    // The folder of the current sandbox (Library/Keychain).
    static std::string folder();

    static std::optional<std::string> find(const std::string& service, const std::string& account);
    // Adds or replaces the item; false when it could not be stored.
    static bool store(const std::string& service, const std::string& account, const std::string& password);
    static bool remove(const std::string& service, const std::string& account);
    // Every item of the service as (account, password), in account order.
    static std::vector<std::pair<std::string, std::string>> items(const std::string& service);
};
} // namespace plat
