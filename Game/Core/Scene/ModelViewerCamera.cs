// A viewing aid for a character model: two on-screen buttons move the
// camera ten units towards or away from its target, and operations invoked
// by name play or cross-fade the model's clips, one of them at random.
using NuvraEngine;

public class ModelViewerCamera : MonoBehaviour
{
    public const string NearCaption = "closer";
    public const string FarCaption = "far";
    public const string StopClip = "run";
    public const string PlayClipName = "jump";
    public const string FirstClip = "stand";
    public const string SecondClip = "win";
    public const string ThirdClip = "hurt";

    public Component stateSource;
    public Animation modelAnimation;
    public Transform cameraTarget;
    public int viewerState = 1;

    public void OnGUI()
    {
        if (GUI.Button(new Rect(10, 0, 200, 100), NearCaption)) MoveBy(10);
        if (GUI.Button(new Rect(250, 0, 200, 100), FarCaption)) MoveBy(-10);
    }

    private void MoveBy(float distance)
    {
        if (cameraTarget == null) return;
        transform.LookAt(cameraTarget.position, Vector3.up);
        transform.Translate(new Vector3(0, 0, distance), Space.Self);
    }

    public void StopAndPlay()
    {
        if (modelAnimation == null) return;
        modelAnimation.Stop();
        modelAnimation.Play(StopClip);
    }

    public void PlayClip() { if (modelAnimation != null) modelAnimation.Play(PlayClipName); }

    public void CrossFadeFirst() { if (modelAnimation != null) modelAnimation.CrossFade(FirstClip); }

    public void CrossFadeSecond() { if (modelAnimation != null) modelAnimation.CrossFade(SecondClip); }

    public void CrossFadeThird() { if (modelAnimation != null) modelAnimation.CrossFade(ThirdClip); }

    public void PlayRandomAction()
    {
        int r = NuvraEngine.Random.Range(1, 10);
        if (r % 3 == 0) CrossFadeFirst();
        else CrossFadeSecond();
        if (viewerState == StateOf(stateSource)) CrossFadeThird();
    }

    // The integer state of the watched component: its first public integer
    // field named state.
    private static int StateOf(Component c)
    {
        if (c == null) return int.MinValue;
        System.Reflection.FieldInfo f = c.GetType().GetField("state");
        return f != null && f.FieldType == typeof(int) ? (int)f.GetValue(c) : int.MinValue;
    }
}
