// A small hide-keyboard button that follows the keyboard at its inner edge
// while the keyboard is up in the SDK's own window, in all four interface
// orientations. A tap ends editing everywhere.
#pragma once

#include "PlatformKit/Foundation/Geometry.h"
#include "PlatformKit/Notifications/NotificationCenter.h"
#include "PlatformKit/Views/Controls.h"

#include <memory>

namespace plat
{
class Window;
}

class KTKeyboardHelper
{
public:
    static KTKeyboardHelper& shared();

    plat::Window* targetWindow() const { return m_Target; }
    void setTargetWindow(plat::Window* window) { m_Target = window; }
    plat::Button& helperButton() const { return *m_Button; }

    void onHelperButton();
    void keyboardWillShow(const plat::Notification& notification) { flexHelperButtonFrame(notification, true); }
    // The did-show comes on the loop's next pass; when the keyboard went
    // away in between, no button stays up.
    void keyboardDidShow(const plat::Notification& notification);
    void flexHelperButtonFrame(const plat::Notification& notification, bool animate);
    void keyboardWillHide(const plat::Notification& notification);

private:
    KTKeyboardHelper();
    bool targetIsKey() const;

    std::shared_ptr<plat::Button> m_Button;
    plat::Window* m_Target = nullptr;
    uint64_t m_HideGeneration = 0;
};
