// The shell tests' receiver of native messages: at start it asks the native
// side for the server list (answered through the script message queue) and
// sends itself numbers that an int parameter must take in a defined way.
// What it receives goes to the log and to the player preferences.
using System.Runtime.InteropServices;
using NuvraEngine;

namespace ShellTest
{
    public class SdkListener : MonoBehaviour
    {
        [DllImport("__Internal")]
        private static extern void _getServerList();

        private int received;
        private string numbers = "";

        void Start()
        {
            foreach (double number in new double[] { double.NaN, 1e20, -1e20, 2.7, -2.7, double.PositiveInfinity })
                gameObject.SendMessage("TakeNumber", number);
            PlayerPrefs.SetString("ShellTest.Numbers", numbers);
            _getServerList();
        }

        void TakeNumber(int value)
        {
            numbers += (numbers.Length == 0 ? "" : " ") + value;
        }

        void OnGetMessage(string text)
        {
            ++received;
            Debug.Log("OnGetMessage " + received + " " + text);
            PlayerPrefs.SetString("ShellTest.Message" + received, text);
        }
    }
}
