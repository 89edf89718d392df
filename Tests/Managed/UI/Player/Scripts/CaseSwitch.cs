// Shows one case of the canvas fixture: the child of this object named by
// the environment variable NUVRA_UI_CASE is activated, the others stay off.
using System;

namespace NuvraEngine.UI.PlayerFixture
{
    public class CaseSwitch : MonoBehaviour
    {
        private void Awake()
        {
            string shown = Environment.GetEnvironmentVariable("NUVRA_UI_CASE") ?? "";
            for (int i = 0; i < transform.childCount; ++i)
            {
                Transform child = transform.GetChild(i);
                child.gameObject.SetActive(child.name == shown);
            }
            Debug.Log("ui case " + shown);
        }
    }
}
