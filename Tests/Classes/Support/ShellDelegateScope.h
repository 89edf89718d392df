// Installs the shell's answers to the player layer for a test that runs the
// player layer without the application controller (which installs itself
// when it comes up): web requests, the keyboard, the system versions.
#pragma once

#include "Classes/PlayerShell.h"

class ShellDelegateScope
{
public:
    ShellDelegateScope() { SetPlayerShellDelegate(&m_Shell); }
    ~ShellDelegateScope()
    {
        if (GetPlayerShellDelegate() == &m_Shell)
            SetPlayerShellDelegate(nullptr);
    }
    ShellDelegateScope(const ShellDelegateScope&) = delete;
    ShellDelegateScope& operator=(const ShellDelegateScope&) = delete;

private:
    ShellPlayerDelegate m_Shell;
};
