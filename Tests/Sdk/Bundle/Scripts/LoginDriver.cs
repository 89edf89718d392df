// Asks for the channel login as the game's login window does, and ends the
// run once the login has reached the scripts: "login_sucess" leads the SDK
// component on to the platform code, whose answer is recorded.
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
                Application.Quit();
            };
            AndroidSDKManager.Instance.Login(AndroidSDKManager.LoginText);
        }
    }
}
