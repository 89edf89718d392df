// The astrolabe's entry: one button per goddess with her lit stars out of
// all of hers, a lock on those not yet reachable, a mark on those with a
// star to light now, and the star points. A goddess opens her map behind
// the loading window; the summary opens the table of what the lit stars
// give. Neither sends a request.
using System;
using NuvraEngine;

public class GoddessAstrolabeSelectWindow : WindowBase
{
    public const string SummaryName = "summary";
    public const string CloseName = "close";
    public static readonly string[] GoddessNames = { "goddess1", "goddess2", "goddess3", "goddess4", "goddess5" };
    public const string CountSeparator = "/";
    public const string UnlockedPicture = "star";
    public const string LockedPicture = "star_empty";
    public const string Background = "astrolabe";

    public ButtonBase[] goddessButtons = new ButtonBase[0];
    public GameObject[] lockMarks = new GameObject[0];
    public UIAtlasSprite[] goddessPictures = new UIAtlasSprite[0];
    public GameObject[] lightableMarks = new GameObject[0];
    // Under a locked goddess: what opens her, the last star of the goddess
    // before her.
    public UITextLabel[] openingLabels = new UITextLabel[0];
    public const string OpensKey = "astrolabe_select_opens";
    public const string GoddessNameKeyPrefix = "astrolabe_goddess_";
    public UITextLabel pointsLabel;

    private static Action<GoddessAstrolabeInfoWindow> infoSetUp;

    private static GoddessAstrolabeManager Manager { get { return GoddessAstrolabeManager.GetInstance(); } }

    public override void OnInit() { }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        BackGroundWindow.ChangeTo(Background);
    }

    public override void OnBegin()
    {
        RefreshGoddesses();
        GuideManager.GetInstance().ShowGuide();
        MaskWindow.Unlock();
    }

    public void RefreshGoddesses()
    {
        GoddessAstrolabeManager m = Manager;
        for (int i = 0; i < goddessButtons.Length; i++)
        {
            int g = i + 1;
            ButtonBase button = goddessButtons[i];
            UITextLabel label = button == null ? null : button.GetComponentInChildren<UITextLabel>();
            if (m.IsGroupUnlocked(g))
            {
                Show(lockMarks, i, false);
                Color colour = label == null ? Color.white : label.color;
                if (button != null) button.SetDisabled(false);
                if (label != null)
                {
                    System.Collections.Generic.List<GoddessAstrolabeSample> stars = m.GetGroupStars(g);
                    label.text = m.CountActivatedInGroup(g) + CountSeparator + (stars == null ? 0 : stars.Count);
                    label.color = colour;
                    label.gameObject.SetActive(true);
                }
                SetPicture(i, UnlockedPicture);
                Show(lightableMarks, i, m.HasActivatableStarInGroup(g));
                ShowOpening(i, null);
            }
            else
            {
                Show(lockMarks, i, true);
                if (button != null) button.SetDisabled(true);
                if (label != null) label.gameObject.SetActive(false);
                SetPicture(i, LockedPicture);
                Show(lightableMarks, i, false);
                string opens = OpensText(g);
                ShowOpening(i, opens);
                if (button != null) button.offText = opens;
            }
        }
        if (pointsLabel != null) pointsLabel.text = m.get_Progress().ToString();
    }

    // A goddess after the first opens once the last star of the one before
    // her is lit; the first opens with a reachable star of her own.
    public static string OpensText(int goddess)
    {
        if (goddess <= 1) return null;
        TextTableManager texts = TextTableManager.GetInstance();
        return texts.GetTextWithOneArg(OpensKey, texts.GetText(GoddessNameKeyPrefix + (goddess - 1)));
    }

    private void ShowOpening(int i, string text)
    {
        UITextLabel label = openingLabels != null && i < openingLabels.Length ? openingLabels[i] : null;
        if (label == null) return;
        label.gameObject.SetActive(!string.IsNullOrEmpty(text));
        label.text = text ?? "";
    }

    private static void Show(GameObject[] marks, int i, bool shown)
    {
        if (i < marks.Length && marks[i] != null) marks[i].SetActive(shown);
    }

    private void SetPicture(int i, string picture)
    {
        if (i >= goddessPictures.Length || goddessPictures[i] == null) return;
        goddessPictures[i].spriteName = picture;
        goddessPictures[i].MakePixelPerfect();
    }

    // The map of one goddess behind the loading window, which the map closes
    // once its stars stand. The lock is the button's to keep. The loading
    // window only hides this one, so that the map's close comes back here.
    public void OpenGoddess(int g)
    {
        if (Manager.GetGroupStars(g) == null)
        {
            MaskWindow.Unlock();
            return;
        }
        int goddess = g;
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<LoadingWindow>(delegate
        {
            BackGroundWindow.HideNow();
            GuideManager.GetInstance().NextGuideStep();
            WindowManager.get_Instance().OpenWindowWithCallback<GoddessAstrolabeWindow>(delegate(GoddessAstrolabeWindow w)
            {
                w.Init(Manager.GetGroupStars(goddess), goddess);
            });
        });
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == SummaryName)
        {
            // Over this window, so that the summary's close comes back here.
            if (infoSetUp == null) infoSetUp = delegate(GoddessAstrolabeInfoWindow w) { w.ShowInfo(); };
            WindowManager.get_Instance().OpenWindowHidePreviousWithCallback(infoSetUp);
            return;
        }
        if (buttonName == CloseName)
        {
            CloseWindow();
            return;
        }
        int i = Array.IndexOf(GoddessNames, buttonName);
        if (i >= 0) OpenGoddess(i + 1);
        else MaskWindow.Unlock();
    }
}
