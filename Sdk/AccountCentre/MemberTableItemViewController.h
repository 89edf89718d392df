// The base of the account centre's screens: a channel screen whose back
// button, when the screen was opened straight from the assistive menu,
// closes the whole navigation stack (and with it the platform window)
// instead of going back one screen.
#pragma once

#include "Sdk/Channel/Views/KTBaseViewController.h"

class MemberTableItemViewController : public KTBaseViewController
{
public:
    bool isInsertByShotCut() const { return m_ShortCut; }
    void setIsInsertByShotCut(bool on) { m_ShortCut = on; }
    // Which of the user's two web addresses the web page loads.
    bool isGameZoneWebView() const { return m_GameZone; }
    void setIsGameZoneWebView(bool on) { m_GameZone = on; }
    void viewDidLoad() override;
    void backButtonTaped();

private:
    bool m_ShortCut = false;
    bool m_GameZone = false;
};
