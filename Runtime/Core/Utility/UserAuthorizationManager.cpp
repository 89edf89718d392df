// Granted permissions, the open request and its dialog (see
// UserAuthorizationManager.h).
#include "Runtime/Core/Utility/UserAuthorizationManager.h"

#include "Runtime/Core/Utility/AsyncOperation.h"
#include "Runtime/Core/GameObjects/ComponentRequirement.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectCreation.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Objects/PersistentClassIDs.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Services/ScriptingServices.h"

// Keeps no state of its own: it is done as soon as the manager has no open request. It reads the
// manager through a reference, so the manager must outlive it.
class UserAuthorizationManager::PendingOperation : public AsyncOperation
{
public:
    explicit PendingOperation(const UserAuthorizationManager& manager) : m_Manager(manager) {}
    bool IsDone() override { return m_Manager.GetRequestedMode() == 0; }
    float GetProgress() override { return 0.0f; }
    void Finish() { Complete(); }

private:
    const UserAuthorizationManager& m_Manager;
};

AsyncOperation* UserAuthorizationManager::RequestUserAuthorization(int mode)
{
    if (m_Pending != nullptr)
    {
        ErrorString("A RequestUserAuthorization is already pending.");
        return new FinishedAsyncOperation();
    }
    // Mode 0 asks for no bits and counts as granted, so an open request has a non-zero mode.
    // IsDone and UpdateDialog rely on that, as they take 0 for "no request".
    if (HasUserAuthorization(mode))
        return new FinishedAsyncOperation();
    m_Requested = mode;
    m_Pending = new PendingOperation(*this);
    // The manager's own reference, dropped when the request is answered.
    m_Pending->Retain();
    return m_Pending;
}

void UserAuthorizationManager::ReplyToUserAuthorizationRequest(bool granted, bool /*remember*/)
{
    if (granted)
        m_Granted |= m_Requested;
    // Cleared before Finish, so that IsDone already answers true while the operation completes.
    m_Requested = 0;
    if (PendingOperation* pending = m_Pending)
    {
        // The slot is emptied first; a request made while Finish runs would find it free and not
        // be dropped by the Release below.
        m_Pending = nullptr;
        pending->Finish();
        pending->Release();
    }
}

Component* UserAuthorizationManager::UpdateDialog()
{
    // Looked up by ID on each call, so a dialog destroyed elsewhere is made again while the
    // request is open.
    GameObject* dialog = m_Dialog != 0 ? dynamic_cast<GameObject*>(InstanceIDToObjectNoLock(m_Dialog)) : nullptr;
    if (m_Requested == 0)
    {
        if (dialog != nullptr)
            DestroyObjectChecked(dialog);
        m_Dialog = 0;
        return nullptr;
    }
    if (dialog == nullptr)
    {
        dialog = &CreateGameObject("", "Transform", nullptr);
        // The dialog's script comes from the engine's managed assembly.
        std::string error;
        Component* script = AddComponentByName(*dialog, "MonoBehaviour", &error);
        ScriptingServices* scripting = GetScriptingServices();
        // On failure the object stays and its ID is kept, so the next call finds it and does not
        // report the error again.
        if (script == nullptr || scripting == nullptr
            || !scripting->BindScriptClass(*script, "NuvraEngine", "UserAuthorizationDialog"))
            ErrorString("The UserAuthorizationDialog script could not be attached.");
        m_Dialog = dialog->GetInstanceID();
        dialog->SetHideFlags(1);
    }
    return dialog->QueryComponentOfExactClass(ClassID::MonoBehaviour);
}

UserAuthorizationManager& GetUserAuthorizationManager()
{
    // Not deleted, so operations still held by scripts keep a valid manager.
    static UserAuthorizationManager* manager = new UserAuthorizationManager();
    return *manager;
}
