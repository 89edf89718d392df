// The opening story: the prologue's five lines shown together over the
// screen, then, after their wait, the prologue's talk. The skip button goes
// to the talk at once; the wait's end then only hides the story again, and
// the talk is opened once. The talk's end hands over to the sliding panel
// of the road's first words, whose close closes this window, and then to
// the story's title, after which what its opener asked to follow runs.
using System;
using System.Collections;
using System.Text;
using NuvraEngine;

public class StoryPrologueWindow : WindowBase
{
    public const int TalkId = 15001;
    public const string SkipName = "skip";
    public const string LineKeyPrefix = "story_prologue_";
    public const string LineSeparator = "\n";
    public const int LineCount = 5;
    public const float StoryWait = 13f;
    public const int MusicId = 1;

    public UITextLabel storyLabel;
    // Hidden when the talk takes over.
    public GameObject talkHideObject;
    // Hidden at the hand-over, whether by the wait's end or the skip.
    public GameObject storyRoot;
    [NonSerialized] public bool skipped;
    [NonSerialized] public bool talkOpened;
    [NonSerialized] public string storyText = "";
    // What follows the talk; without one the main window opens.
    [NonSerialized] public Action next;

    // The story's lines, each ending with the separator, the last one too.
    public static string BuildStory(Func<string, string> text)
    {
        StringBuilder b = new StringBuilder();
        for (int i = 1; i <= LineCount; i++) b.Append(text(LineKeyPrefix + i)).Append(LineSeparator);
        return b.ToString();
    }

    public override void OnInit()
    {
        SoundManager sound = SoundManager.GetInstance();
        if (sound == null) return;
        sound.SetMusicOn(true);
        sound.PlayMusic(MusicId);
    }

    // Shown again when the talk over it closes: the story is told once.
    [NonSerialized] public bool begun;

    public override void OnBegin()
    {
        MaskWindow.Unlock();
        if (begun) return;
        begun = true;
        if (HasObject) StartCoroutine(TellStory());
    }

    private IEnumerator TellStory()
    {
        storyText = BuildStory(WindowManager.Text);
        if (storyLabel != null) storyLabel.text = storyText;
        yield return new WaitForSeconds(StoryWait);
        if (isDestroyed) yield break;
        SetShown(storyRoot, false);
        if (!skipped) OpenTalk();
    }

    public override void ButtonClicked(string name)
    {
        if (name != SkipName || skipped)
        {
            MaskWindow.Unlock();
            return;
        }
        skipped = true;
        if (storyLabel != null) storyLabel.gameObject.SetActive(false);
        SetShown(storyRoot, false);
        OpenTalk();
    }

    public void OpenTalk()
    {
        if (talkOpened) return;
        talkOpened = true;
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<TalkWindow>(delegate(TalkWindow w)
        {
            SetShown(talkHideObject, false);
            w.Begin(TalkId, null, TalkFinished);
        });
    }

    // The story's title, faded in once the prologue is over.
    public const string TitlePicture = "Textures/story_title";

    // The talk has closed: the road's first words slide up over the story,
    // and their close takes this window with them; then the story's title
    // fades in and goes by itself before what follows.
    private void TalkFinished()
    {
        Action then = next;
        next = null;
        if (then == null) then = WindowManager.get_Instance().OpenMainWindow;
        if (isDestroyed)
        {
            FadeSplashWindow.Show(TitlePicture, then);
            return;
        }
        TweenPopupWindow.Show(this, delegate { FadeSplashWindow.Show(TitlePicture, then); });
    }

    private static void SetShown(GameObject o, bool on)
    {
        if (o != null) o.SetActive(on);
    }
}
