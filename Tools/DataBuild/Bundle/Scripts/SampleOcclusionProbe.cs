// Reports, from frame 2 on, which of the watched renderers the cameras drew
// in the frame before, in the order watched. In frame 2 it closes the
// portal named portal (when there is one); in frame 3 it moves the main
// camera to place, when a place is given.
using NuvraEngine;

namespace NuvraSample
{
    public class SampleOcclusionProbe : MonoBehaviour
    {
        public string[] watched = new string[0];
        public string portal = "";
        public bool movesCamera = false;
        public Vector3 place = Vector3.zero;

        void Update()
        {
            int frame = Time.frameCount;
            if (frame >= 2)
            {
                string seen = "";
                foreach (string name in watched)
                {
                    GameObject watchedObject = GameObject.Find(name);
                    if (watchedObject != null && watchedObject.GetComponent<Renderer>().isVisible)
                        seen += " " + name;
                }
                Debug.Log("SampleOcclusionProbe frame " + (frame - 1) + " drew:" + seen + ".");
            }
            if (frame == 2 && portal.Length > 0)
            {
                GameObject gate = GameObject.Find(portal);
                OcclusionPortal component = gate != null ? gate.GetComponent<OcclusionPortal>() : null;
                if (component != null)
                {
                    component.open = false;
                    Debug.Log("SampleOcclusionProbe closed " + portal + ": open " + component.open);
                }
            }
            if (frame == 3 && movesCamera)
                GameObject.Find("Main Camera").transform.position = place;
        }
    }
}
