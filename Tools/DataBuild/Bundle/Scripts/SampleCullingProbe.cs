// A renderer's script that acts on the culling messages, for levels that
// check what a destroying script leaves behind: with action 0 it only logs
// that its renderer is about to be drawn; 1 destroys its own game object at
// once from "OnWillRenderObject", 2 does so from "OnBecameVisible", 3 asks
// for the destruction at the end of the frame instead, and 4 destroys the
// game object named by victim from "OnWillRenderObject".
using NuvraEngine;

namespace NuvraSample
{
    public class SampleCullingProbe : MonoBehaviour
    {
        public int action = 0;
        public string victim = "";

        void OnBecameVisible()
        {
            if (action == 2)
            {
                Debug.Log("SampleCullingProbe " + name + " destroys itself when visible");
                Object.DestroyImmediate(gameObject);
            }
        }

        void OnWillRenderObject()
        {
            switch (action)
            {
            case 1:
                Debug.Log("SampleCullingProbe " + name + " destroys itself before drawing");
                Object.DestroyImmediate(gameObject);
                return;
            case 3:
                Debug.Log("SampleCullingProbe " + name + " asks to be destroyed");
                Object.Destroy(gameObject);
                return;
            case 4:
                GameObject other = GameObject.Find(victim);
                if (other != null)
                {
                    Debug.Log("SampleCullingProbe " + name + " destroys " + victim);
                    Object.DestroyImmediate(other);
                }
                break;
            }
            Debug.Log("SampleCullingProbe " + name + " drawn in frame " + Time.frameCount);
        }
    }
}
