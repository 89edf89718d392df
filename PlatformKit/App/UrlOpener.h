// Hands an address to the desktop's opener program: `xdg-open`, or the
// program NUVRA_URL_OPENER names. Only http, https and mailto addresses are
// handed on, never one that starts with '-' or holds a space or control
// character. The program gets the address as its one argument, without a
// shell, and is reaped off the calling thread.
#pragma once

#include <string>

namespace plat
{
bool IsOpenableURL(const std::string& url);

// False, with the refusal or the failure logged, when nothing was started.
bool OpenURLWithSystem(const std::string& url);
} // namespace plat
