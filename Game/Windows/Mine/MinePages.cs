// The pages and buttons of the mines' hub: the overview page with its
// commands, a mine's page with its live output and countdown, the searched
// mine's page with its defenders, a page's dot, a team place of a mine and
// the collect button of a finished mine, and the button that takes the
// player into the mines at a given mine.
using System;
using NuvraEngine;

public static class MineTexts
{
    // The pages' background pictures, each a bundle of its own.
    public const string OverviewBackground = "mine/bg_overview";
    public const string PageBackground = "mine/bg_page";
    public const string SearchedBackground = "mine/bg_searched";

    public static void LoadPicture(UITextureImage picture, string bundle)
    {
        if (picture == null) return;
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null) resources.LoadBundle(bundle, picture);
    }

    public const string PerHourTextId = "mine_per_hour";
    public const string FinishedTextId = "mine_finished";
    public const string SettlingTextId = "mine_settling";
    public const string RewardPrefix = "+";
    public const string LevelPrefix = "Lv.";

    public static string Text(string id) { return TextTableManager.GetInstance().GetText(id); }

    public static void Show(GameObject g, bool on) { if (g != null) g.SetActive(on); }

    public static void Set(UITextLabel label, string text) { if (label != null) label.text = text; }

    // Output per hour from a rate per 1000 seconds.
    public static string PerHour(int rate) { return TextTableManager.GetInstance().GetTextWithOneArg(PerHourTextId, (long)rate * 3600 / 1000); }
}

public class MineOverviewPage : MonoBehaviour
{
    public ButtonBase occupyButton;
    public ButtonBase helpButton;
    public ButtonBase logButton;
    public ButtonBase searchButton;
    public GameObject logBadge;
    public UITextLabel attemptsLabel;
    public const string AttemptsOfTextKey = "mine_attempts_of";
    // The searches left (at most four) as a row of four steps beside the count.
    public StepIndicator attemptSteps;
    public UITextureImage background;

    private Action<int> newLogListener;
    private int shownAttempts = -1;

    public void SetOwner(WindowBase window)
    {
        foreach (ButtonBase b in new[] { occupyButton, helpButton, logButton, searchButton })
            if (b != null) b.SetOwnerWindow(window);
    }

    private void Start()
    {
        MineTexts.LoadPicture(background, MineTexts.OverviewBackground);
        MineTexts.Show(logBadge, MineManager.get_Instance().HasNewLog());
        newLogListener = delegate
        {
            Log.Debug("mine overview: new log");
            MineTexts.Show(logBadge, MineManager.get_Instance().HasNewLog());
        };
        EventDispatcher.AddEventListener(MineManager.MineEventId, MineManager.NewLogEvent, newLogListener);
    }

    // The attempts change by the manager's timer and the raids: the label
    // follows every frame, and is set again as the page comes back into
    // view (it is hidden while another page is, and kept its old count).
    public void UpdateAttempts()
    {
        int left = MineManager.get_Instance().searchCount;
        // Said against the most there can be, as the stars under it show.
        MineTexts.Set(attemptsLabel, TextTableManager.GetInstance().GetTextWithTwoArgs(AttemptsOfTextKey, left, MineManager.MostSearches));
        if (attemptSteps == null || left == shownAttempts) return;
        shownAttempts = left;
        attemptSteps.SetLevel(left);
        Log.Debug("mine overview: " + left + " of " + MineManager.MostSearches + " searches left in steps");
    }

    private void Update() { UpdateAttempts(); }

    private void OnEnable() { UpdateAttempts(); }

    private void OnDestroy()
    {
        if (newLogListener != null) EventDispatcher.RemoveEventListener(MineManager.MineEventId, MineManager.NewLogEvent, newLogListener);
    }
}

public class MinePageDot : ButtonBase
{
    public GameObject normalPicture;
    public GameObject selectedPicture;
    [NonSerialized] public Transform page;
    [NonSerialized] public Mine mine;
    [NonSerialized] public bool isSelected;
    [NonSerialized] public int kind;

    public void SetKind(int kind) { this.kind = kind; }

    public void SetSelected(bool flag)
    {
        isSelected = flag;
        MineTexts.Show(normalPicture, !flag);
        MineTexts.Show(selectedPicture, flag);
    }

    public bool IsSelected() { return isSelected; }
}

public class MinePage : MonoBehaviour
{
    public UITextLabel outputLabel;
    public UITextLabel rateLabel;
    public UITextLabel statusLabel;
    public MineSlotButton[] slots = new MineSlotButton[0];
    public GameObject[] slotFrames = new GameObject[0];
    public GameObject[] slotMarks = new GameObject[0];
    public MineCollectButton collectButton;
    public GameObject completeMark;
    public UITextLabel rewardLabel;
    public GameObject ownRateObject;
    public UITextureImage background;
    [NonSerialized] public Timer timer;
    [NonSerialized] public Mine mine;
    [NonSerialized] public MineWindow window;
    [NonSerialized] public double endTime;
    [NonSerialized] public bool isViewedMine;

    public static MinePage currentPage;

    private Action<int> completeListener;

    private void Start() { MineTexts.LoadPicture(background, MineTexts.PageBackground); }

    private void Listen(bool on)
    {
        if (completeListener == null) completeListener = delegate { if (ReferenceEquals(MineManager.eventTarget, mine)) OnMineComplete(mine); };
        if (on) EventDispatcher.AddEventListener(MineManager.MineEventId, Mine.CompleteEvent, completeListener);
        else EventDispatcher.RemoveEventListener(MineManager.MineEventId, Mine.CompleteEvent, completeListener);
    }

    private void StopTimer()
    {
        if (timer != null) TimerManager.get_Instance().RemoveTimer(timer);
        timer = null;
    }

    public void SetMine(Mine mine, MineWindow window)
    {
        if (this.mine != null) Listen(false);
        Mine viewed = MineManager.get_Instance().viewedMine;
        isViewedMine = viewed != null && viewed.uid == mine.uid;
        this.window = window;
        this.mine = mine;
        StopTimer();
        if (mine.IsComplete())
        {
            Listen(false);
            if (collectButton != null)
            {
                collectButton.SetOwnerWindow(window);
                collectButton.gameObject.SetActive(true);
                collectButton.SetMine(mine);
            }
            MineTexts.Show(completeMark, true);
            MineTexts.Set(outputLabel, mine.output.ToString());
            MineTexts.Set(rateLabel, MineTexts.PerHour(mine.rate));
            MineTexts.Set(rewardLabel, MineTexts.RewardPrefix + mine.reward);
            MineTexts.Set(statusLabel, MineTexts.Text(MineTexts.FinishedTextId));
            for (int i = 0; i < slots.Length; i++) ShowSlot(i, false, false);
            return;
        }
        Listen(true);
        endTime = mine.startTime + (double)mine.duration;
        if (isViewedMine) MineTexts.Show(ownRateObject, false);
        else
        {
            MineTexts.Show(ownRateObject, true);
            MineTexts.Set(rateLabel, MineTexts.PerHour(mine.TakeOwnRate()));
        }
        if (collectButton != null) collectButton.gameObject.SetActive(false);
        MineTexts.Show(completeMark, false);
        FillSlots(slots, slotFrames, slotMarks, mine, 1, window);
        timer = TimerManager.get_Instance().CreateTimer(1000);
        timer.SetOnTick(OnTimerTick);
        timer.Start();
        OnTimerTick();
    }

    private void ShowSlot(int i, bool slot, bool mark)
    {
        if (i < slots.Length && slots[i] != null) slots[i].gameObject.SetActive(slot);
        if (slotFrames != null && i < slotFrames.Length) MineTexts.Show(slotFrames[i], slot);
        if (slotMarks != null && i < slotMarks.Length) MineTexts.Show(slotMarks[i], mark);
    }

    // The places a mine has, each with its team or empty; places past the
    // mine's count are hidden.
    public static void FillSlots(MineSlotButton[] slots, GameObject[] frames, GameObject[] marks, Mine mine, int mode, MineWindow window)
    {
        frames = frames ?? new GameObject[0];
        marks = marks ?? new GameObject[0];
        for (int i = 0; i < slots.Length; i++)
        {
            MineSlotButton s = slots[i];
            if (s == null) continue;
            s.SetOwnerWindow(window);
            bool shown = i < mine.slotCount, occupied = i < mine.occupants.Length;
            s.gameObject.SetActive(shown);
            if (i < frames.Length) MineTexts.Show(frames[i], shown);
            if (i < marks.Length) MineTexts.Show(marks[i], shown && occupied);
            if (shown) s.Init(mine, occupied ? mine.occupants[i] : null, mode, window, i);
        }
    }

    public void Refresh() { if (mine != null) SetMine(mine, window); }

    public void OnTimerTick()
    {
        if (this == null || !gameObject.activeInHierarchy)
        {
            StopTimer();
            return;
        }
        double remaining = endTime - GameUtil.GetServerTimeSeconds();
        MineTexts.Set(outputLabel, mine.ComputeOwnOutput().ToString());
        if (remaining > 0 || double.IsNaN(remaining))
        {
            MineTexts.Set(statusLabel, TimeKit.FormatDuration(remaining));
            return;
        }
        StopTimer();
        if (isViewedMine) MineTexts.Set(statusLabel, MineTexts.Text(MineTexts.FinishedTextId));
        else
        {
            MineTexts.Set(statusLabel, MineTexts.Text(MineTexts.SettlingTextId));
            PortRegistry.get_Instance().GetPort<MineRefreshPort>().Access(mine.uid);
        }
    }

    public void OnMineComplete(Mine completed)
    {
        if (currentPage == this) MakeCurrent();
        Log.Debug("mine page: " + completed.uid + " complete");
        SetMine(completed, window);
    }

    public void MakeCurrent()
    {
        currentPage = this;
        if (mine != null && mine.IsComplete()) SoundManager.GetInstance().PlaySound(600061);
    }

    private void OnDestroy()
    {
        if (currentPage == this) currentPage = null;
        StopTimer();
        if (completeListener != null) Listen(false);
    }
}

public class SearchedMinePage : MonoBehaviour
{
    public UITextLabel outputLabel;
    public UITextLabel attemptsLabel;
    public MineSlotButton[] slots = new MineSlotButton[0];
    public ButtonBase raidButtonA;
    public ButtonBase raidButtonB;
    public GameObject[] slotFrames = new GameObject[0];
    public GameObject[] slotMarks = new GameObject[0];
    public MineCollectButton collectButton;
    public GameObject winMark;
    public UITextLabel rewardLabel;
    public UITextureImage background;
    [NonSerialized] public Mine mine;
    [NonSerialized] public MineWindow window;

    private void Start() { MineTexts.LoadPicture(background, MineTexts.SearchedBackground); }

    public void SetMine(Mine mine, MineWindow window)
    {
        mine.RefreshBeatenState();
        this.mine = mine;
        this.window = window;
        foreach (ButtonBase b in new[] { raidButtonA, raidButtonB })
            if (b != null) b.SetOwnerWindow(window);
        MineTexts.Set(outputLabel, mine.output.ToString());
        MineTexts.Set(attemptsLabel, MineManager.get_Instance().searchCount.ToString());
        bool won = mine.IsComplete();
        foreach (ButtonBase b in new[] { raidButtonA, raidButtonB })
            if (b != null) b.gameObject.SetActive(!won);
        if (collectButton != null) collectButton.gameObject.SetActive(won);
        MineTexts.Show(winMark, won);
        if (won)
        {
            SoundManager.GetInstance().PlaySound(600061);
            if (collectButton != null)
            {
                collectButton.SetOwnerWindow(window);
                collectButton.SetMine(mine);
            }
            MineTexts.Set(rewardLabel, MineTexts.RewardPrefix + mine.reward);
            foreach (MineSlotButton s in slots) if (s != null) s.gameObject.SetActive(false);
            foreach (GameObject g in slotFrames ?? new GameObject[0]) MineTexts.Show(g, false);
            foreach (GameObject g in slotMarks ?? new GameObject[0]) MineTexts.Show(g, false);
            return;
        }
        MinePage.FillSlots(slots, slotFrames, slotMarks, mine, 2, window);
    }

    public void Refresh() { if (mine != null) SetMine(mine, window); }
}

public class MineSlotButton : ButtonBase
{
    public GameObject occupiedObject;
    public UITextLabel levelLabel;
    public UITextLabel nameLabel;
    public UITextLabel powerLabel;
    public GameObject emptyObject;
    public GameObject emptyMark;
    public GameObject joinMark;
    public GameObject beatenMark;
    public UITextureImage headPicture;
    // The head picture the occupant's head index names, as last asked for.
    [NonSerialized] public string headName = "";
    [NonSerialized] public Mine mine;
    [NonSerialized] public MineOccupant occupant;
    [NonSerialized] public MineWindow window;
    [NonSerialized] public int mode;
    [NonSerialized] public bool isViewedMine;
    [NonSerialized] public int slotIndex;

    public void Init(Mine mine, MineOccupant occupant, int mode, MineWindow window, int index)
    {
        this.mine = mine;
        this.occupant = occupant;
        this.mode = mode;
        this.window = window;
        slotIndex = index;
        Mine viewed = MineManager.get_Instance().viewedMine;
        isViewedMine = viewed != null && viewed.uid == mine.uid;
        Refresh();
    }

    public void Refresh()
    {
        MineTexts.Show(occupiedObject, occupant != null);
        MineTexts.Show(emptyObject, occupant == null);
        if (occupant != null)
        {
            MineTexts.Show(beatenMark, occupant.beaten == 1);
            MineTexts.Set(nameLabel, occupant.name);
            MineTexts.Set(powerLabel, occupant.power.ToString());
            MineTexts.Set(levelLabel, MineTexts.LevelPrefix + occupant.level);
            ShowHead(PlayerManager.GetInstance().GetIndexedText(occupant.headIndex));
            return;
        }
        headName = "";
        MineTexts.Show(beatenMark, false);
        MineTexts.Show(joinMark, isViewedMine);
        MineTexts.Show(emptyMark, !isViewedMine);
    }

    private void ShowHead(string name)
    {
        headName = name ?? "";
        if (headPicture == null || headName.Length == 0) return;
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null) resources.LoadBundle(headName, headPicture);
    }

    // A team shows its defenders; an empty place of another player's mine
    // asks its owner's leave, at most once in the cooldown.
    public override void OnClick()
    {
        if (disabled) return;
        if (lockOnClick) MaskWindow.Lock();
        if (occupant != null)
        {
            MineOccupant shown = occupant;
            MineWindow hub = window;
            PortRegistry.get_Instance().GetPort<MineTeamListPort>().Access(delegate(System.Collections.Generic.List<MineTeam> teams, int sid, int number)
            {
                MineWindow.OpenTeamView(hub, teams, sid, number, false, shown);
            }, mine, slotIndex);
            return;
        }
        if (mode != 1)
        {
            MaskWindow.Unlock();
            return;
        }
        if (isViewedMine)
        {
            Join();
            return;
        }
        if (MineManager.get_Instance().CanActOn(mine.uid)) PortRegistry.get_Instance().GetPort<MineTeamSendPort>().Access(mine.uid);
        else MaskWindow.Unlock();
    }

    // A free place of the looked-up mine: a team of the player's joins it.
    // Joined, the mine is one of his and its page shows it so; a join the
    // server refuses for good takes the looked-up page out of the hub.
    private void Join()
    {
        Mine viewed = mine;
        MineWindow hub = window;
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<MineTeamCreateWindow>(delegate(MineTeamCreateWindow w)
        {
            w.SetUpJoin(viewed.uid, delegate(Mine joined) { Joined(hub, joined ?? viewed); });
            w.onClosed = delegate { JoinClosed(hub); };
        });
    }

    public static void Joined(MineWindow hub, Mine joined)
    {
        MineManager mines = MineManager.get_Instance();
        mines.viewedMine = null;
        if (!mines.occupiedMines.Contains(joined)) mines.occupiedMines.Add(joined);
        if (hub != null) hub.RefreshMinePage(joined);
    }

    public static void JoinClosed(MineWindow hub)
    {
        MineManager mines = MineManager.get_Instance();
        if (mines.viewedMine == null) return;
        if (hub != null) hub.RemovePage(mines.viewedMine);
        mines.viewedMine = null;
    }
}

public class MineCollectButton : ButtonBase
{
    [NonSerialized] public Mine mine;
    [NonSerialized] public bool clicked;

    public void SetMine(Mine mine) { this.mine = mine; }

    // One collect request in the button's life.
    public override void OnClick()
    {
        if (disabled) return;
        if (lockOnClick) MaskWindow.Lock();
        if (clicked || mine == null)
        {
            MaskWindow.Unlock();
            return;
        }
        clicked = true;
        PortRegistry.get_Instance().GetPort<MineLogAwardPort>().Access(OnAward, mine.uid);
    }

    // The award window takes the page out of the hub when it is confirmed.
    private void OnAward(MineLogAndAward award)
    {
        WindowBase owner = ownerWindow;
        Mine collected = mine;
        WindowManager.get_Instance().OpenPopupWithCallback<MineAwardWindow>(delegate(MineAwardWindow w) { w.SetUp(award, owner, collected); });
    }
}

// Takes the player into the mines at a given mine: the mine is looked up,
// and the hub opens with its page in view; the hub's close leads back to
// the window this button stands in.
public class MineGotoButton : ButtonBase
{
    [NonSerialized] public string mineUid = "";

    public void SetMineUid(string uid) { mineUid = uid ?? ""; }

    public override void OnClick()
    {
        if (disabled) return;
        if (lockOnClick) MaskWindow.Lock();
        if (string.IsNullOrEmpty(mineUid))
        {
            MaskWindow.Unlock();
            return;
        }
        string from = ownerWindow != null ? ownerWindow.GetType().Name : "";
        PortRegistry.get_Instance().GetPort<MineTeamSendPort>().Access(delegate(Mine found) { Open(found, from); }, mineUid);
    }

    public static void Open(Mine found, string from)
    {
        if (found == null)
        {
            MaskWindow.Unlock();
            return;
        }
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<MineWindow>(delegate(MineWindow w)
        {
            w.focusUid = found.uid;
            w.openedFrom = from ?? "";
        });
    }
}
