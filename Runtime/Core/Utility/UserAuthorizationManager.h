// Which device permissions the user has granted to the scripts, and the one
// open request for more. While a request is open a hidden dialog object
// carrying the script "UserAuthorizationDialog" exists; the GUI pass makes
// and removes it (UpdateDialog). Main thread only.
#pragma once

class AsyncOperation;
class Component;

enum UserAuthorizationMode
{
    kUserAuthorizationWebCam = 1,
    kUserAuthorizationMicrophone = 2,
};

class UserAuthorizationManager
{
public:
    UserAuthorizationManager() = default;
    UserAuthorizationManager(const UserAuthorizationManager&) = delete;
    UserAuthorizationManager& operator=(const UserAuthorizationManager&) = delete;

    // An operation for the caller (one reference of its own), done once the
    // request is answered. A mode already granted, and a second request
    // while one is open (reported), give an operation that is done at once.
    AsyncOperation* RequestUserAuthorization(int mode);
    // Grants the requested bits when granted is set; closes the request.
    void ReplyToUserAuthorizationRequest(bool granted, bool remember);
    // Replaces the granted bits: both come granted on this platform, so
    // asking for the camera or the microphone opens a request only after
    // their grants are taken back here.
    void SetGrantedModes(int modes) { m_Granted = modes; }
    // Every bit of the mode is granted.
    bool HasUserAuthorization(int mode) const { return (m_Granted & mode) == mode; }
    // The bits of the open request, 0 when none is open.
    int GetRequestedMode() const { return m_Requested; }
    // Makes the dialog object of an open request, removes it once none is
    // open; the dialog's script component, or null.
    Component* UpdateDialog();
    int GetDialogInstanceID() const { return m_Dialog; }

private:
    // Both permissions come granted on this platform.
    int m_Granted = kUserAuthorizationWebCam | kUserAuthorizationMicrophone;
    int m_Requested = 0;
    class PendingOperation;
    PendingOperation* m_Pending = nullptr;
    int m_Dialog = 0;
};

UserAuthorizationManager& GetUserAuthorizationManager();
