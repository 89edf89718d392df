// Asks for the channel login as the game's login window does, and ends the
// run once the login has reached the scripts: "login_sucess" leads the SDK
// component on to the platform code, whose answer is recorded. With
// SDKTEST_STAY_SIGNED_IN=1 the run goes on signed in, for the account
// centre. The first frame in which the game itself saw a touch is kept as
// "SdkTest.FirstGameTouch" (0: none).
using NuvraEngine;

namespace SdkTest
{
    public class LoginDriver : MonoBehaviour
    {
        bool touched;

        void Update()
        {
            if (touched || Input.touchCount == 0)
                return;
            touched = true;
            PlayerPrefs.SetInt("SdkTest.FirstGameTouch", Time.frameCount);
            PlayerPrefs.Save();
        }

        void Start()
        {
            PlayerPrefs.DeleteKey("SdkTest.FirstGameTouch");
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
