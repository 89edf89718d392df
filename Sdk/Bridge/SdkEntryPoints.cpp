#include "Sdk/Bridge/SdkEntryPoints.h"

#include "Classes/Managed/ManagedRegistration.h"
#include "Sdk/Bridge/BVSdk.h"
#include "Sdk/Bridge/BVUpdateController.h"

#include <cstring>

namespace
{
class MakerSdkTarget : public SdkBridgeTarget
{
public:
    void ApplicationDidFinishLaunching() override { BVSdk::defaultSdk(); }

    void Invoke(const char* method, const char* text, int number, int flag) override
    {
        const std::string name = method;
        if (name == "updateinfo")
            return BVUpdateController::defaultSdk().updateinfo();
        BVSdk& sdk = BVSdk::defaultSdk();
        sdk.loadSettings();
        if (name == "getServerList")
            sdk.getServerList();
        else if (name == "loginWithServerId:")
            sdk.loginWithServerId(text);
        else if (name == "loginServer:")
            sdk.loginServer(text);
        else if (name == "logout")
            sdk.logout();
        else if (name == "enterPlatform")
            sdk.enterPlatform();
        else if (name == "getPlatform")
            sdk.getPlatform();
        else if (name == "getPlatformUserId")
            sdk.getPlatformUserId();
        else if (name == "getAppInfo")
            sdk.getAppInfo();
        else if (name == "showWebPage:")
            sdk.showWebPage(text);
        else if (name == "gameStepInfo:")
            sdk.gameStepInfo(text);
        else if (name == "notyfiction:after:repeat:")
            sdk.notyfiction(text, number, flag != 0);
        else if (name == "cancelnotyfiction")
            sdk.cancelnotyfiction();
        else if (name == "share:flags:")
            sdk.share(text, number);
    }
};
} // namespace

void InstallMakerSdk()
{
    static MakerSdkTarget target;
    SetSdkBridgeTarget(&target);
}
