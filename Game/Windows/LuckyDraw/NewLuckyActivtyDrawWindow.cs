// The lucky wheel's window: it makes the wheel's panel for a lucky-wheel
// notice (another kind leaves it empty), loads the draw's effects ahead,
// closes by its close button and folds its ranking area out and back by
// its toggle.
using System;
using NuvraEngine;

public class NewLuckyActivtyDrawWindow : WindowBase
{
    public const int WheelKind = LuckyDrawNotice.FeaturedType;
    public const string CloseName = "close";
    public const string ToggleName = "toggle";
    public const int FoldedHeight = 154;
    public const int ExpandedHeight = 484;
    public const float ExpandedY = -238f;
    public static readonly Vector3 UnrankedPlace = new Vector3(-34f, 231f, 0f);
    public static readonly Vector4 ExpandedClip = new Vector4(0f, -33f, 410f, 440f);
    public static readonly Vector4 FoldedClip = new Vector4(0f, 131f, 410f, 112f);
    public static readonly string[] PreloadedEffects =
        { LuckyActivityDrawPanel.SpinEffect, LuckyActivityDrawPanel.BurstEffect, LuckyActivityDrawPanel.FinalEffect };

    public GameObject panelParent;
    public GameObject panelPrefab;
    public GameObject unrankedMarker;
    public GameObject rankPanel;
    // Hidden while a draw plays: the first comes back at Continue, the
    // rank panel with the ranking.
    public GameObject drawHiddenObject;
    public Transform content;
    // The toggle's arrow turns with the layout; the ranking area itself
    // keeps facing the player.
    public Transform toggleArrow;
    public UIWidget frame;
    [NonSerialized] public LuckyActivityDrawPanel wheelPanel;
    [NonSerialized] public bool expanded;
    [NonSerialized] public Vector3 savedPosition;

    public void Init(Notice notice)
    {
        NoticeSample sample = notice == null ? null : notice.GetSample();
        if (sample == null || sample.noticeType != WheelKind)
        {
            Log.Warn("lucky wheel window: notice " + (notice == null ? "none" : notice.sid + " of kind " + (sample == null ? 0 : sample.noticeType)) + " is no lucky wheel");
            return;
        }
        if (content != null) savedPosition = content.localPosition;
        if (panelParent == null || panelPrefab == null) return;
        GameObject made = UIToolkitUtil.AddChild(panelParent, panelPrefab);
        made.SetActive(true);
        wheelPanel = made.GetComponent<LuckyActivityDrawPanel>();
        if (wheelPanel == null) return;
        wheelPanel.Init(notice, this);
        if (!wheelPanel.ranked)
        {
            // The marker says the wheel has no ranking: a ranked wheel keeps
            // it hidden, so it never stands over the bonus hint.
            if (unrankedMarker != null)
            {
                unrankedMarker.transform.localPosition = UnrankedPlace;
                unrankedMarker.SetActive(true);
            }
            if (rankPanel != null) rankPanel.SetActive(false);
        }
    }

    public void Start() { PreloadEffects(); }

    // The wheel's spin, burst and final effects, loaded before a draw needs
    // them.
    public void PreloadEffects()
    {
        foreach (string name in PreloadedEffects) BehaviourBase.LoadPrefab(name);
    }

    public void SetDrawHidden(bool hidden) { SetDrawHidden(hidden, false); }

    public void SetDrawHidden(bool hidden, bool ranked)
    {
        if (drawHiddenObject != null) drawHiddenObject.SetActive(!hidden);
        if (rankPanel != null && (hidden || ranked)) rankPanel.SetActive(!hidden);
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        else if (buttonName == ToggleName) ToggleLayout();
        MaskWindow.Unlock();
    }

    public void ToggleLayout()
    {
        UIPanel clip = wheelPanel == null || wheelPanel.rankList == null ? null : wheelPanel.rankList.GetComponent<UIPanel>();
        if (!expanded)
        {
            if (frame != null) frame.height = ExpandedHeight;
            if (content != null) content.localPosition = new Vector3(savedPosition.x, ExpandedY, savedPosition.z);
            if (toggleArrow != null) toggleArrow.localRotation = Quaternion.AngleAxis(-90f, Vector3.back);
            if (clip != null) clip.clipRegion = ExpandedClip;
        }
        else
        {
            if (frame != null) frame.height = FoldedHeight;
            if (content != null) content.localPosition = savedPosition;
            if (toggleArrow != null) toggleArrow.localRotation = Quaternion.AngleAxis(90f, Vector3.back);
            if (clip != null)
            {
                clip.clipOffset = Vector2.zero;
                clip.clipRegion = FoldedClip;
                clip.clipOffset = Vector2.zero;
            }
        }
        if (wheelPanel != null && wheelPanel.rankList != null) wheelPanel.rankList.transform.localPosition = Vector3.zero;
        expanded = !expanded;
    }
}
