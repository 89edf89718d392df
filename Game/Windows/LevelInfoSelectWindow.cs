// The choice of a level from a paged row of entries: the entry tapped fades
// in with its picture, name, three short texts, description and icon.
// Confirm announces the chosen entry, whose talk and own window follow;
// close leaves the choice: the server is told and the controller handles
// the loss of the session.
using System;
using NuvraEngine;

public class LevelInfoSelectWindow : WindowBase
{
    public const string ConfirmName = "confirm";
    public const string CloseName = "close";
    public const string PicturePrefix = "picture/";
    public const float FadeSeconds = 1f;
    // The pages a start without a preset picks from, 1 to 11.
    public const int FirstRandomPage = 1, RandomPagesEnd = 12;

    public LevelInfoPager pager;
    public UITextLabel[] descriptionTexts = new UITextLabel[0];
    public UITextLabel nameLabel;
    public UITextLabel longTextLabel;
    public UITextureImage picture;
    public UIWidget fadeWidget;
    public UIAtlasSprite icon;
    [NonSerialized] public int selectedId;

    public int GetSelectedId() { return selectedId; }

    public void ShowEntry(int id)
    {
        selectedId = id;
        SetAlpha(picture, 0f);
        SetAlpha(icon, 0f);
        SetAlpha(fadeWidget, 0f);
        LevelInfo info = LevelInfoManager.GetInstance().CreateLevelInfo(id);
        ResourcesManager resources = HasObject ? ResourcesManager.get_Instance() : null;
        if (resources != null && picture != null) resources.LoadBundle(PicturePrefix + info.GetPrefixedId(), picture);
        if (nameLabel != null) nameLabel.text = info.GetName();
        string[] texts = { info.GetText1(), info.GetText2(), info.GetText3() };
        for (int i = 0; i < descriptionTexts.Length && i < texts.Length; i++)
            if (descriptionTexts[i] != null) ShowText(descriptionTexts[i], texts[i]);
        if (longTextLabel != null) longTextLabel.text = info.GetExtraText();
        if (icon != null)
        {
            icon.spriteName = info.GetPrefixedId();
            icon.MakePixelPerfect();
        }
        if (!HasObject) return;
        Fade(nameLabel);
        Fade(longTextLabel);
        Fade(picture);
        Fade(icon);
        UIAlphaAnimator last = Fade(fadeWidget);
        if (last != null) last.curve = AnimationCurve.EaseInOut(0f, 0f, 1f, 1f);
        Log.Info("level choice: entry " + id + " shown");
    }

    private static void SetAlpha(UIWidget w, float a) { if (w != null) w.alpha = a; }

    // Each fade starts again from nothing, whatever it had reached.
    private static UIAlphaAnimator Fade(UIWidget w)
    {
        if (w == null) return null;
        UIAlphaAnimator a = UIAlphaAnimator.Begin(w.gameObject, FadeSeconds, 1f);
        a.from = 0f;
        return a;
    }

    private static void ShowText(UITextLabel label, string text)
    {
        TypewriterLabel typing = label.GetInstanceID() == 0 ? null : label.GetComponent<TypewriterLabel>();
        if (typing != null) typing.SetText(text);
        else label.text = text;
    }

    // The page to open on: the channel's preset, when it gives one, else a
    // page drawn from 1 to 11.
    public static int StartPage(string preset, Func<int, int, int> random)
    {
        return StartPage(preset, random, RandomPagesEnd - 1);
    }

    // A row of fewer entries draws only among its own: a page past its last
    // entry would open on an empty row.
    public static int StartPage(string preset, Func<int, int, int> random, int entries)
    {
        if (preset != null && preset != ProtocolLiterals.NoneLiteral) return GameUtil.ParseInt(preset);
        int end = entries > 0 ? Math.Min(RandomPagesEnd, entries + 1) : RandomPagesEnd;
        return random(FirstRandomPage, end);
    }

    // The channel bridge carries no preset page on this platform.
    private static string ChannelPreset() { return null; }

    public override void OnInit()
    {
        if (pager != null) pager.window = this;
    }

    public override void OnBegin()
    {
        int page = StartPage(ChannelPreset(), GameRandom.Range, pager == null ? 0 : pager.EntryCount());
        if (pager != null) pager.ScrollToPage(page);
        if (selectedId <= 0) AskForAPick();
        Log.Info("level choice: opened on page " + page);
        MaskWindow.Unlock();
    }

    // Until an entry is picked, the place of its name asks for one and its
    // frame and icon stay hidden: an empty frame would read as a thing missing.
    private void AskForAPick()
    {
        SetAlpha(picture, 0f);
        SetAlpha(icon, 0f);
        SetAlpha(fadeWidget, 0f);
        if (nameLabel != null) nameLabel.text = TextTableManager.GetInstance().GetText(PickFirstKey);
    }

    // Opening this window plays no sound.
    public override void PlayOpenSound() { }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == ConfirmName) Confirm();
        else if (buttonName == CloseName) Cancel();
        else
        {
            // The row's entries are named by their ids.
            if (pager != null && GameUtil.ParseInt(buttonName) > 0) pager.EntryTapped(buttonName);
            MaskWindow.Unlock();
        }
    }

    public const string PickFirstKey = "level_select_pick_first";

    // Nothing is chosen until an entry is tapped: confirm waits for one,
    // and says so, as it does for a realm not yet open.
    private void Confirm()
    {
        if (selectedId <= 0)
        {
            WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(PickFirstKey));
            MaskWindow.Unlock();
            return;
        }
        // A realm above the player's level is shown in the row but not
        // announced: confirm says the level it opens at.
        int opensAt = LevelInfoManager.GetInstance().CreateLevelInfo(selectedId).GetValue();
        Player player = PlayerManager.GetInstance().player;
        if (player != null && player.level < opensAt)
        {
            Log.Info("level choice: entry " + selectedId + " opens at level " + opensAt);
            WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetTextWithOneArg(FeatureUnlockGate.LevelTextKey, opensAt));
            MaskWindow.Unlock();
            return;
        }
        int chosen = selectedId;
        CloseWindow();
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<LevelAnnounceWindow>(delegate(LevelAnnounceWindow w)
        {
            w.SetLevelId(chosen);
            // The story step the choice was opened for ends with the talk.
            GuideManager guide = GuideManager.GetInstance();
            if (guide != null && guide.stepId == GuideManager.RealmStoryStep) w.talkDone = guide.EndStoryStep;
        });
    }

    private void Cancel()
    {
        LevelSelectCancelPort port = PortRegistry.get_Instance().GetPort<LevelSelectCancelPort>();
        if (port != null) port.Access();
        Log.Info("level choice: left");
        GameController controller = GameController.instance;
        if (controller != null) controller.HandleDisconnect(false);
        else MaskWindow.Unlock();
    }
}

// The row of entries: pages of 100 across, and the entry tapped shown
// unless it already is.
public class LevelInfoPager : MonoBehaviour
{
    public const float PageWidth = 100f;

    public UIPanel panel;
    public LevelInfoSelectWindow window;

    // The row's content moves left as its clip moves right, so that the
    // row can still be dragged from the page it was put on.
    public void ScrollToPage(int page)
    {
        if (panel == null) return;
        Vector3 at = panel.transform.localPosition;
        panel.transform.localPosition = new Vector3(-page * PageWidth, at.y, at.z);
        panel.clipOffset = new Vector2(page * PageWidth, panel.clipOffset.y);
    }

    // The row's entries: its children named by an id.
    public int EntryCount()
    {
        int n = 0;
        for (int i = 0; i < transform.childCount; i++)
            if (GameUtil.ParseInt(transform.GetChild(i).name) > 0) n++;
        return n;
    }

    public void EntryTapped(string itemName)
    {
        int id = GameUtil.ParseInt(itemName);
        if (window != null && id != window.GetSelectedId()) window.ShowEntry(id);
    }
}
