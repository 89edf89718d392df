// The shell tests' platform probe: on its second frame it hands each address
// of NUVRA_TEST_OPEN_URLS (separated by the unit separator, U+001F) to
// Application.OpenURL, and writes what the scripts read of the platform to
// the file NUVRA_TEST_ANSWERS names, one "name=value" line each. Without
// the variables it does nothing.
using System;
using System.IO;
using System.Text;
using NuvraEngine;

namespace ShellTest
{
    public class PlatformProbe : MonoBehaviour
    {
        private int frame;

        void Update()
        {
            if (++frame != 2)
                return;
            string urls = Environment.GetEnvironmentVariable("NUVRA_TEST_OPEN_URLS");
            if (!string.IsNullOrEmpty(urls))
            {
                foreach (string url in urls.Split('\u001f'))
                    Application.OpenURL(url);
            }
            string answers = Environment.GetEnvironmentVariable("NUVRA_TEST_ANSWERS");
            if (!string.IsNullOrEmpty(answers))
                File.WriteAllText(answers, Answers());
        }

        private static string Answers()
        {
            StringBuilder text = new StringBuilder();
            text.Append("systemLanguage=").Append((int)Application.systemLanguage).Append('\n');
            text.Append("internetReachability=").Append((int)Application.internetReachability).Append('\n');
            text.Append("operatingSystem=").Append(SystemInfo.operatingSystem).Append('\n');
            text.Append("processorType=").Append(SystemInfo.processorType).Append('\n');
            text.Append("processorCount=").Append(SystemInfo.processorCount).Append('\n');
            text.Append("systemMemorySize=").Append(SystemInfo.systemMemorySize).Append('\n');
            text.Append("deviceModel=").Append(SystemInfo.deviceModel).Append('\n');
            text.Append("supportsVibration=").Append(SystemInfo.supportsVibration).Append('\n');
            text.Append("persistentDataPath=").Append(Application.persistentDataPath).Append('\n');
            text.Append("temporaryCachePath=").Append(Application.temporaryCachePath).Append('\n');
            return text.ToString();
        }
    }
}
