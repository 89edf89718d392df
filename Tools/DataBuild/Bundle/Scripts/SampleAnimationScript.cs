// Drives the dancer's legacy animation component: Walk plays by itself at
// load, Run is cross-faded in (over the default 0.3 s) at frame 4 and Wave queued behind it at frame
// 5. Each frame logs one line beginning with "AnimationScript <frame>": the
// states' times and weights, the arm, the light, the face's blend shape and
// colour, the clock and scale of the sleeper, which animates only while
// it is seen, and the state time and hand of the watcher, whose animator
// writes its pose only while it is seen. The first frame also logs what
// the scripting surface answers, and the clip's event logs its parameters
// when it fires.
using System.Globalization;
using NuvraEngine;

namespace NuvraSample
{
    public class SampleAnimationScript : MonoBehaviour
    {
        private int frame;
        private Animation dance;
        private Animation sleeper;
        private Transform arm;
        private Transform hand;
        private Animator watcher;
        private Light glow;
        private SkinnedMeshRenderer face;

        void Start()
        {
            dance = GetComponent<Animation>();
            sleeper = GameObject.Find("Sleeper").GetComponent<Animation>();
            arm = transform.Find("Arm");
            hand = GameObject.Find("Hand").transform;
            watcher = GameObject.Find("Watcher").GetComponent<Animator>();
            glow = GetComponent<Light>();
            face = transform.Find("Face").GetComponent<SkinnedMeshRenderer>();
        }

        void Update()
        {
            ++frame;
            if (frame == 1)
                Surface();
            string note = "";
            if (frame == 4)
            {
                dance.CrossFade("Run");
                note = " crossfade Run";
            }
            else if (frame == 5)
            {
                AnimationState queued = dance.PlayQueued("Wave");
                note = " queued " + (queued != null ? queued.name : "none") + " " + "states " + Count(dance);
            }
            else if (frame == 20)
            {
                sleeper.transform.position = new Vector3(0, 0, 0);
                note = " sleeper in view";
            }
            else if (frame == 35)
            {
                sleeper.transform.position = new Vector3(0, -1000, 0);
                note = " sleeper out of view";
            }
            else if (frame == 45)
            {
                sleeper.cullingType = AnimationCullingType.AlwaysAnimate;
                // The face's colour went to its own instance of the material
                // the sleeper shares.
                note = " sleeper always, face " + face.sharedMaterial.name + " sleeper's green "
                    + F(sleeper.GetComponent<Renderer>().sharedMaterial.GetColor("_Color").g);
            }
            Log(States() + " arm " + F(arm.localPosition.x) + "," + F(arm.localPosition.y) + " light " + F(glow.intensity)
                + " smile " + F(face.GetBlendShapeWeight(0)) + " green " + F(face.sharedMaterial.GetColor("_Color").g)
                + " sleeper " + F(sleeper["Spin"].time) + "," + F(sleeper.transform.localScale.x) + " seen " + sleeper.GetComponent<Renderer>().isVisible
                + " watcher " + F(watcher.GetCurrentAnimatorStateInfo(0).normalizedTime) + "," + F(hand.localPosition.x) + note);
        }

        // Enabled states with their time and weight, in the component's order.
        private string States()
        {
            string text = "playing " + dance.isPlaying;
            foreach (AnimationState state in dance)
            {
                if (state.enabled)
                    text += " " + state.name + " " + F(state.time) + "/" + F(state.weight);
            }
            return text;
        }

        private void Surface()
        {
            Log("clip " + dance.clip.name + " clips " + dance.GetClipCount() + " auto " + dance.playAutomatically
                + " walk " + dance.IsPlaying("Walk") + " run " + dance.IsPlaying("Run") + " wrap " + dance["Walk"].wrapMode + ","
                + dance["Run"].wrapMode + " length " + F(dance["Run"].length) + " rate " + F(dance["Run"].clip.frameRate));
            Bounds bounds = dance.localBounds;
            dance.localBounds = new Bounds(new Vector3(1, 2, 3), new Vector3(4, 5, 6));
            Bounds after = dance.localBounds;
            Log("bounds " + F(bounds.center.x) + "," + F(bounds.extents.y) + " after set " + F(after.center.z) + "," + F(after.extents.x)
                + " sleeper culling " + sleeper.cullingType + " only if visible " + sleeper.animateOnlyIfVisible
                + " missing " + (dance["Nowhere"] == null));
        }

        // Called by Wave's event halfway through.
        void OnWave(AnimationEvent e)
        {
            Log("event " + e.functionName + " " + e.stringParameter + " " + F(e.floatParameter) + " " + e.intParameter + " "
                + F(e.time) + " object " + (e.objectReferenceParameter != null ? e.objectReferenceParameter.name : "none")
                + " state " + (e.animationState != null ? e.animationState.name : "none"));
        }

        // The number of states, clones of queued plays included.
        private static int Count(Animation animation)
        {
            int count = 0;
            foreach (AnimationState state in animation)
                ++count;
            return count;
        }

        private void Log(string text)
        {
            Debug.Log("AnimationScript " + frame + " " + text);
        }

        private static string F(float value)
        {
            return value.ToString("F4", CultureInfo.InvariantCulture);
        }
    }
}
