// Asks for the channel login as the game's login window does, and ends the
// run once the login has reached the scripts: "login_sucess" leads the SDK
// component on to the platform code, whose answer is recorded. With
// SDKTEST_STAY_SIGNED_IN=1 the run goes on signed in, for the account
// centre.
using NuvraEngine;

namespace SdkTest
{
    public class LoginDriver : MonoBehaviour
    {
        void Start()
        {
            PlayerPrefs.DeleteKey("SdkTest.Login");
            PlayerPrefs.Save();
            AndroidSDKManager.PlatformCallback = delegate
            {
                PlayerPrefs.SetString("SdkTest.Login", "signed in");
                PlayerPrefs.Save();
                if (System.Environment.GetEnvironmentVariable("SDKTEST_STAY_SIGNED_IN") != "1")
                    Application.Quit();
            };
            AndroidSDKManager.Instance.Login(AndroidSDKManager.LoginText);
        }
    }
}
