// The sample levels' script component, on a game object of each level. In
// level 0 it keeps the "Kept" game object across level loads, and the
// camera, the light and the turning cube so that level 1 goes on showing
// them, waits two frames and loads level 1 asynchronously, waiting on the
// operation; in
// level 1 it logs which level of the build is loaded and looks the kept
// object up by name.
using System.Collections;
using NuvraEngine;

namespace NuvraSample
{
    public class SampleLevels : MonoBehaviour
    {
        private const string kKeptName = "Kept";
        private static readonly string[] kSceneNames = { "Main Camera", "Directional Light", "Cube" };

        IEnumerator Start()
        {
            if (Application.loadedLevel == 0)
            {
                GameObject kept = GameObject.Find(kKeptName);
                if (kept != null)
                    DontDestroyOnLoad(kept);
                foreach (string name in kSceneNames)
                {
                    GameObject shown = GameObject.Find(name);
                    if (shown != null)
                        DontDestroyOnLoad(shown);
                }
                yield return null;
                yield return null;
                Debug.Log("SampleLevels: loading level 1");
                yield return Application.LoadLevelAsync(1);
                yield break;
            }
            Debug.Log("SampleLevels: level " + Application.loadedLevel + " of " + Application.levelCount + " loaded");
            if (GameObject.Find(kKeptName) != null)
                Debug.Log("SampleLevels: kept object found");
        }
    }
}
