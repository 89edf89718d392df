// The hero roads, one category at a time under six tabs: each road with an
// open stage (and the road of the card the window was opened on, whatever
// its state) is an item of the scrolled list. The tabs carry the open
// stages of their category, and the window shows the hero road challenges
// the player holds with the time to the next one. An item's challenge and
// detail buttons come here and go on to the item.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class HeroRoadWindow : WindowBase
{
    public const int Categories = 6;
    public const float ItemSpacing = 215f;
    public const float CentreStrength = 6f;
    public const float StatusSeconds = 1f;
    public const string CloseName = "close";
    public const string ChallengeName = "challenge";
    public const string DetailName = "detail";
    public const string CountSeparator = "/";
    public const string CountdownOpen = "(";
    public const string CountdownClose = ")";
    public const string SweepBusyKey = "hero_road_sweep_busy";
    // The countdown said with what it counts down to.
    public const string NextChallengeKey = "hero_road_next_challenge";
    public const string BackgroundName = "bg_strengthen";

    public UIDragScroller scrollView;
    public GameObject listRoot;
    public GameObject itemPrefab;
    public GameObject placeholder;
    public TabBar tabBar;
    public UITextLabel[] tabHints = new UITextLabel[Categories];
    public UITextLabel challengeLabel;
    public UITextLabel countdownLabel;
    [NonSerialized] public Card focusCard;
    [NonSerialized] public HeroRoadItem focusItem;
    [NonSerialized] public bool focusPending = true;
    [NonSerialized] public int currentTab;
    // The opener's two further values, kept for it.
    [NonSerialized] public object valueA;
    [NonSerialized] public object valueB;
    [NonSerialized] public bool statusRunning;
    [NonSerialized] public int builds;
    [NonSerialized] public bool roadsLoaded;
    [NonSerialized] public readonly List<HeroRoadItem> items = new List<HeroRoadItem>();

    private static Action<MessageWindow> sweepBusySetUp;

    public void Init(Card card, object a, object b)
    {
        focusCard = card;
        valueA = a;
        valueB = b;
    }

    public override void OnInit()
    {
        base.OnInit();
        if (tabBar != null) tabBar.listener = this;
    }

    // The first show asks the server for the roads first: the login does
    // not bring them.
    public override void OnBegin()
    {
        if (!roadsLoaded)
        {
            HeroRoadWindow self = this;
            PortRegistry.get_Instance().GetPort<HeroRoadListPort>().Access(delegate
            {
                self.roadsLoaded = true;
                if (!self.isDestroyed) self.Begin();
            });
            return;
        }
        Begin();
    }

    private void Begin()
    {
        if (!statusRunning && HasObject)
        {
            statusRunning = true;
            StartCoroutine(StatusRoutine());
        }
        RefreshTabHints();
        HeroRoadManager.GetInstance().ClearCurrentRoad();
        if (currentTab > 0)
        {
            ReselectTab();
            MaskWindow.Unlock();
            return;
        }
        SelectTabAt(FocusTabIndex());
        GuideManager.GetInstance().ShowGuide();
        MaskWindow.Unlock();
    }

    // The focus card's category when its group has a road row, else the
    // first with an open stage.
    public int FocusTabIndex()
    {
        if (focusCard != null)
        {
            IntPairSample row = RoadRowOf(focusCard.GetSampleGroupId());
            if (row != null && row.value2 >= 1 && row.value2 <= Categories) return row.value2 - 1;
        }
        return FindFirstPendingTab();
    }

    private static IntPairSample RoadRowOf(int group)
    {
        if (group <= 0) return null;
        try { return IntPairSampleManager.GetInstance().GetSample(group); }
        catch (ConfigException) { return null; }
    }

    public override void Refresh()
    {
        RefreshTabHints();
        ReselectTab();
    }

    public void RefreshTabHints()
    {
        HeroRoadManager roads = HeroRoadManager.GetInstance();
        for (int c = 1; c <= Categories; c++)
        {
            UITextLabel hint = c - 1 < tabHints.Length ? tabHints[c - 1] : null;
            if (hint == null) continue;
            int n = roads.GetTotalPlayableOfType(c);
            Transform badge = hint.transform.parent;
            GameObject shown = badge == null ? hint.gameObject : badge.gameObject;
            shown.SetActive(n > 0);
            if (n > 0) hint.text = n.ToString();
        }
    }

    public static int FindFirstPendingTab()
    {
        HeroRoadManager roads = HeroRoadManager.GetInstance();
        for (int c = 1; c <= Categories; c++)
            if (roads.GetTotalPlayableOfType(c) > 0) return c - 1;
        return 0;
    }

    // The shown tab selected again with no tab current, so the list is
    // built afresh even for the same tab.
    public void ReselectTab()
    {
        int taken = currentTab;
        currentTab = 0;
        if (taken >= 1) SelectTabAt(taken - 1);
    }

    private void SelectTabAt(int index)
    {
        if (tabBar == null || index < 0 || index >= tabBar.tabs.Length) return;
        tabBar.selectedTab = null;
        tabBar.SelectTab(tabBar.tabs[index]);
    }

    public override void ToggleChanged(GameObject toggle, bool isOn)
    {
        if (!isOn || toggle == null) return;
        int tab;
        if (!int.TryParse(toggle.name, out tab)) tab = 0;
        if (tab == currentTab) return;
        currentTab = tab;
        BuildList();
    }

    private void BuildList()
    {
        builds++;
        if (placeholder != null && scrollView != null)
        {
            placeholder.SetActive(false);
            placeholder.transform.parent = scrollView.transform;
        }
        if (listRoot != null) SceneLoader.DestroyChildren(listRoot);
        items.Clear();
        int group = focusCard == null ? 0 : focusCard.GetSampleGroupId();
        HeroRoadManager manager = HeroRoadManager.GetInstance();
        List<HeroRoad> roads = manager.GetRoads(currentTab, group);
        HeroRoadItem previous = null;
        for (int i = 0; i < roads.Count && itemPrefab != null && listRoot != null; i++)
        {
            GameObject made = (GameObject)NuvraEngine.Object.Instantiate(itemPrefab);
            made.transform.parent = listRoot.transform;
            made.SetActive(true);
            made.transform.localPosition = new Vector3(0f, -ItemSpacing * i, 0f);
            made.transform.localScale = Vector3.one;
            made.name = i.ToString();
            foreach (ButtonBase b in made.GetComponentsInChildren<ButtonBase>(true)) b.SetOwnerWindow(this);
            HeroRoadItem item = made.GetComponent<HeroRoadItem>();
            if (item == null) continue;
            item.ownerWindow = this;
            item.SetRoad(roads[i]);
            if (previous != null) previous.nextItem = item;
            previous = item;
            items.Add(item);
            if (focusPending && IsFocusRoad(roads[i], group))
            {
                focusItem = item;
                focusPending = false;
            }
        }
        if (scrollView != null) scrollView.ResetPosition();
        if (focusItem != null)
        {
            CenterOnItem(focusItem);
            focusItem = null;
        }
    }

    private bool IsFocusRoad(HeroRoad road, int group)
    {
        if (road == null || road.sample == null) return false;
        if (group > 0 && road.sample.sid == group) return true;
        HeroRoad last = HeroRoadManager.GetInstance().currentRoad;
        return last != null && last.sample != null && road.sample.sid == last.sample.sid;
    }

    public void CenterOnItem(HeroRoadItem item)
    {
        if (item == null || scrollView == null) return;
        Vector3 p = item.transform.localPosition;
        UISpringMover.Begin(scrollView.gameObject, new Vector3(-p.x, -p.y, -p.z), CentreStrength);
    }

    public override void ButtonClicked(GameObject button)
    {
        if (button == null) { base.ButtonClicked(button); return; }
        switch (button.name)
        {
            case CloseName:
                HeroRoadManager.GetInstance().ClearCurrentRoad();
                CloseWindow();
                return;
            case ChallengeName:
                if (IsSweeping())
                {
                    if (sweepBusySetUp == null) sweepBusySetUp = ShowSweepBusyMessage;
                    WindowManager.get_Instance().OpenPopupWithCallback(sweepBusySetUp);
                }
                else
                {
                    HeroRoadItem item = ItemOf(button);
                    if (item != null) item.Challenge();
                    else MaskWindow.Unlock();
                }
                GuideManager.GetInstance().NextGuideStepAndShow();
                return;
            case DetailName:
            {
                HeroRoadItem item = ItemOf(button);
                if (item != null) item.OpenDetail();
                else MaskWindow.Unlock();
                return;
            }
            case TalentAwakeWindow.TalentsName:
            {
                // The road's talent stages over the list.
                HeroRoadItem item = ItemOf(button);
                HeroRoad road = item == null ? null : item.road;
                if (road == null) MaskWindow.Unlock();
                else WindowManager.get_Instance().OpenPopupWithCallback<TalentAwakeWindow>(w => w.Init(road));
                return;
            }
        }
        base.ButtonClicked(button);
    }

    private static HeroRoadItem ItemOf(GameObject button)
    {
        Transform parent = button.transform.parent;
        return parent == null ? null : parent.gameObject.GetComponent<HeroRoadItem>();
    }

    public static bool IsSweeping()
    {
        SweepManager sweep = SweepManager.GetInstance();
        return sweep != null && (sweep.IsRunning(SweepManager.MainMode) || sweep.IsRunning(SweepManager.ActivityMode));
    }

    public static void ShowSweepBusyMessage(MessageWindow w)
    {
        w.Init(1, WindowManager.Text(ProtocolLiterals.CommonCaptionTextId), null, WindowManager.Text(SweepBusyKey), null);
    }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        BackGroundWindow.ChangeTo(BackgroundName);
    }

    // Once a second while the window lives: the challenges held out of
    // their maximum and, below it, the minutes and seconds to the next.
    public IEnumerator StatusRoutine()
    {
        ShowStatus();
        yield return new WaitForSeconds(StatusSeconds);
        if (HasObject && !isDestroyed) StartCoroutine(StatusRoutine());
    }

    public void ShowStatus()
    {
        Player me = PlayerManager.GetInstance().player;
        if (me == null) return;
        int c = me.GetResource3();
        int m = me.resource3Max;
        long left = c < m ? me.resource3NextMs - GameUtil.GetServerTimeMs() : -1;
        if (challengeLabel != null) challengeLabel.text = ChallengeText(c, m);
        if (countdownLabel != null)
        {
            string countdown = CountdownClock(c, m, left);
            countdownLabel.text = countdown.Length == 0 ? "" : TextTableManager.GetInstance().GetTextWithOneArg(NextChallengeKey, countdown);
        }
    }

    public static string ChallengeText(int count, int max) { return count + CountSeparator + max; }

    // Empty at the maximum or with no point to come; else "(mm:ss)".
    public static string CountdownText(int count, int max, long msLeft)
    {
        if (count >= max || msLeft < 0) return "";
        string clock = Clock(msLeft);
        return CountdownOpen + clock.Substring(3) + CountdownClose;
    }

    // The countdown's bare "mm:ss", for the line that says what it counts to.
    public static string CountdownClock(int count, int max, long msLeft)
    {
        string text = CountdownText(count, max, msLeft);
        return text.Length == 0 ? "" : text.Substring(CountdownOpen.Length, text.Length - CountdownOpen.Length - CountdownClose.Length);
    }

    public static string Clock(long ms)
    {
        long s = Math.Max(0, (ms + 999) / 1000);
        return (s / 3600).ToString("00") + ":" + (s / 60 % 60).ToString("00") + ":" + (s % 60).ToString("00");
    }
}
