// The hunt page of the star-soul window. Mode 0 hunts with gold through a
// row of five hunters, of which the star-soul manager names the current
// one; mode 1 hunts with gems from a VIP level on. Found star souls wait
// in the holding area and are shown in the result grid, from where one
// button collects them all into the bag. The hunter row can be dragged and
// wraps around without end, shrinking and lifting the hunters away from
// its centre.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class StarSoulHuntView : BehaviourBase
{
    public const string HuntName = "hunt";
    public const string BatchName0 = "batch0";
    public const string BatchName1 = "batch1";
    public const string ChooseName = "choose";
    public const string CollectName = "collect";
    public const string Mode1VipTextKey = "star_soul_hunt_mode1_vip";
    public const string HuntLabelTextKey = "star_soul_hunt_count";
    public const string BatchLabelTextKey = "star_soul_hunt_batch";
    public static readonly string[] HunterTextKeys = { "star_soul_hunter_0", "star_soul_hunter_1", "star_soul_hunter_2", "star_soul_hunter_3", "star_soul_hunter_4" };
    public const string GemHunterTextKey = "star_soul_hunter_gems";
    public const string GainedTextKey = "star_soul_hunt_gained";
    public const string BagFullTextKey = "star_soul_bag_full";
    public const string CollectRareTextKey = "star_soul_collect_rare";
    public const string PointsTextKey = "star_soul_points";
    // The hunter's name under its caption: whose hunt the next one is.
    public const string HunterCaptionKey = "star_soul_hunter_caption";
    public const string FoundTextKey = "star_soul_hunt_found";
    public const string NothingFoundKey = "star_soul_collect_none";
    // The hunters' pictures, each a bundle: the gold hunt's by the hunter's
    // place from 1, and the gem hunt's figure.
    public const string HunterPicturePrefix = "picture/star_soul_hunter_";
    public const string GemHunterPicture = "picture/star_soul_hunter_gems";
    public const string ModePrefSuffix = "_star_soul_hunt_mode";
    public const int HunterCount = 5;
    public const int Columns = 5;
    public const int SoundHunt0 = 600042, SoundHunt1 = 600043, SoundBatch1 = 600038, SoundCollect = 600039;
    public static readonly Color CanPayColour = Color.white;
    public static readonly Color CannotPayColour = GameColors.Short;

    public GameObject resultIconPrefab;
    public TabBar tabBar;
    public ButtonBase huntButton;
    public ButtonBase batchButton0;
    public ButtonBase batchButton1;
    public ButtonBase chooseButton;
    public ButtonBase collectButton;
    public UITextLabel huntLabel;
    public UITextLabel batchLabel1;
    public UITextLabel unitCostLabel;
    public UITextLabel totalCostLabel;
    public GameObject totalCostGroup;
    public UITextLabel premiumLabel;
    public UITextLabel ordinaryLabel;
    public UITextLabel hunterNameLabel;
    // The hunters of the row by name, each in its robe's colour.
    public UITextLabel hunterRollLabel;
    public const string HunterRollKey = "star_soul_hunter_roll";
    public UITextLabel pointsLabel;
    // The finds waiting in the holding area, of its places.
    public UITextLabel resultCountLabel;
    // The words over the empty grid, hidden while it holds a find.
    public GameObject resultsHint;
    public GameObject[] modePanels = new GameObject[0];
    public GameObject[] hunters = new GameObject[0];
    public GameObject batchFigure;
    public UIPanel rowPanel;
    public GameObject rowContainer;
    public GameObject resultHolder;
    // The finds' slots, on the holder.
    public StarSoulSlotList slotList;

    [NonSerialized] public WindowBase owner;
    [NonSerialized] public readonly LinkedList<Transform> nodes = new LinkedList<Transform>();
    [NonSerialized] public int mode;
    [NonSerialized] public int batchCount;
    [NonSerialized] public int hunterIndex;
    [NonSerialized] public int resultStorageVersion = -1;
    [NonSerialized] public int gainedPoints;
    [NonSerialized] public bool batchPending;
    [NonSerialized] public int iconCount;
    [NonSerialized] public bool busy;
    // Results a reply gave beyond what the grid holds; logged, not drawn.
    [NonSerialized] public int droppedResults;

    private static Player Me { get { return PlayerManager.GetInstance().player; } }
    private static StarSoulHuntTable Config { get { return StarSoulHuntTable.get_Instance(); } }

    // The mode a tab object's name stands for ("...:1" is 0, "...:2" is 1),
    // or -1 for a name without exactly one colon.
    public static int ModeOfTab(string name)
    {
        string[] p = (name ?? "").Split(':');
        if (p.Length != 2) return -1;
        int n;
        return int.TryParse(p[1], out n) ? n - 1 : -1;
    }

    // How many hunts one batch makes: in gold as many as pay and fit; in
    // gems as many as pay and fit, but never fewer than 2.
    public static int BatchCountOf(int mode, int gold, int gems, int goldCost, int gemCost, int free)
    {
        if (mode == 0) return goldCost <= 0 ? free : Math.Min(gold / goldCost, free);
        return Math.Max(gemCost <= 0 ? free : Math.Min(gems / gemCost, free), 2);
    }

    // The k-th result icon's place: five columns 110 apart, rows 105 down.
    public static Vector3 ResultPosition(int k) { return new Vector3(k % Columns * 110, k / Columns * -105, 0); }

    // A hunter's look at x against the row's view centre c: its scale, its
    // height, and its figure's x.
    public static void NodeLook(double x, double c, out double scale, out double y, out double childX)
    {
        double d = Math.Abs(x - c);
        scale = Math.Max((600 - d) / 600, 0.5);
        y = 200 * (1 - scale) * (1 - scale);
        double k = x - c <= 0 ? 1 : -1;
        childX = (d * d * 5 / 8000 + d * 0.125) * k / scale;
    }

    // One wrap of the row, x in left-to-right order: the last moves before
    // the first when the first came nearer than 300 on the left, else the
    // first moves after the last when the last came nearer on the right.
    // Returns +1, -1 or 0 for the move made.
    public static int WrapStep(List<double> xs, double c)
    {
        if (xs.Count == 0) return 0;
        double first = xs[0], last = xs[xs.Count - 1];
        if (first - c > -300)
        {
            xs.RemoveAt(xs.Count - 1);
            xs.Insert(0, first - 200);
            return -1;
        }
        if (last - c < 300)
        {
            xs.RemoveAt(0);
            xs.Add(last + 200);
            return 1;
        }
        return 0;
    }

    public void Init(WindowBase owner, int mode)
    {
        this.owner = owner;
        this.mode = mode;
        foreach (ButtonBase b in Buttons())
            if (b != null) { b.SetOwnerWindow(owner); b.clickCallback = null; }
        if (tabBar != null)
        {
            tabBar.listener = owner;
            foreach (TabButton t in tabBar.tabs) if (t != null) t.SetOwnerWindow(owner);
        }
        SetLabel(pointsLabel, GetText(PointsTextKey, StarSoulManager.GetInstance().GetPoints()));
        if (slotList != null)
        {
            slotList.ownerWindow = owner;
            if (slotList.itemPrefab == null) slotList.itemPrefab = resultIconPrefab;
            if (slotList.target == null) slotList.target = rowContainer;
            if (collectButton != null) slotList.devourTarget = collectButton.gameObject;
            slotList.effectRoot = transform;
            slotList.afterTake = delegate(int gained) { OnCollectReply(gained, null, null); };
        }
        Refresh();
    }

    private ButtonBase[] Buttons() { return new[] { huntButton, batchButton0, batchButton1, chooseButton, collectButton }; }

    public static string ModePrefName() { return Me.uid + ModePrefSuffix; }

    public void Refresh()
    {
        if (mode == 0) hunterIndex = StarSoulManager.GetInstance().GetHuntLevelIndex();
        SelectModeTab(mode);
        int version = StorageManager.GetInstance().generalChangeCount;
        if (version != resultStorageVersion) RebuildResults();
        RefreshLabels();
    }

    // The tab of a mode is selected anew, and the bar's change brings the
    // owner back to OnModeTab; without a bar the mode is shown at once.
    public void SelectModeTab(int m)
    {
        if (tabBar != null && m >= 0 && m < tabBar.tabs.Length && tabBar.tabs[m] != null)
        {
            tabBar.ClearSelectionField();
            tabBar.SelectTab(tabBar.tabs[m]);
        }
        else OnModeTab(m, false);
    }

    // The owner's tab change, by the tab object's name.
    public void OnModeTab(GameObject tab) { if (tab != null) OnModeTab(ModeOfTab(tab.name), true); }

    public void OnModeTab(int m, bool store)
    {
        if (m < 0 || m > 1) return;
        if (m == 1 && !Config.HasExtraVip())
        {
            WindowManager.get_Instance().ShowMessageLine(GetText(Mode1VipTextKey, Config.GetExtraVipLevel()));
            StartCoroutine(BackToFirstTab());
            return;
        }
        mode = m;
        if (store) GamePrefs.SetInt(ModePrefName(), m);
        for (int i = 0; i < modePanels.Length; i++)
            if (modePanels[i] != null) modePanels[i].SetActive(i == m);
        RefreshLabels();
        ShowMode();
    }

    private IEnumerator BackToFirstTab()
    {
        yield return new WaitForSeconds(0.1f);
        SelectModeTab(0);
        MaskWindow.Unlock();
    }

    public void ShowMode()
    {
        bool gold = mode == 0;
        if (batchFigure != null) batchFigure.SetActive(!gold);
        foreach (GameObject h in hunters) if (h != null) h.SetActive(gold);
        ShowFigures(gold);
        if (gold)
        {
            SetLabel(hunterNameLabel, HunterCaption(QualityManager.GetQualityColorTag(hunterIndex + 1) + GetText(HunterTextKeys[Math.Min(hunterIndex, HunterTextKeys.Length - 1)])));
            PlaceHunters();
        }
        else SetLabel(hunterNameLabel, HunterCaption(QualityManager.GetQualityColorTag(5) + GetText(GemHunterTextKey)));
        if (hunterRollLabel != null)
        {
            hunterRollLabel.gameObject.SetActive(gold);
            if (gold) hunterRollLabel.text = HunterRoll();
        }
    }

    public static string HunterPicture(int index) { return HunterPicturePrefix + (index + 1); }

    // Each figure of the mode shown gets its picture once: a hunter's is
    // its first child's, the gem hunt's its figure's own.
    private void ShowFigures(bool gold)
    {
        if (gold)
        {
            for (int i = 0; i < hunters.Length; i++)
                if (hunters[i] != null && hunters[i].transform.childCount > 0)
                    LoadFigure(hunters[i].transform.GetChild(0).gameObject, HunterPicture(i));
        }
        else if (batchFigure != null) LoadFigure(batchFigure, GemHunterPicture);
    }

    private static void LoadFigure(GameObject figure, string bundle)
    {
        UITextureImage picture = figure.GetComponent<UITextureImage>();
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (picture != null && picture.mainTexture == null && resources != null) resources.LoadBundle(bundle, picture);
    }

    // The hunters stand 200 apart around 0, and the row springs to bring
    // the current one to the centre.
    public void PlaceHunters()
    {
        nodes.Clear();
        for (int i = 0; i < hunters.Length; i++)
        {
            if (hunters[i] == null) continue;
            hunters[i].transform.localPosition = new Vector3(200 * i - 400, 0, 0);
            nodes.AddLast(hunters[i].transform);
        }
        if (rowContainer != null && hunterIndex < hunters.Length && hunters[hunterIndex] != null)
        {
            Vector3 p = hunters[hunterIndex].transform.localPosition;
            UISpringMover.Begin(rowContainer, new Vector3(-p.x, -255, -p.z), 6f);
        }
    }

    // True while the row springs towards its current hunter.
    public bool RowMoving
    {
        get
        {
            if (mode != 0 || rowContainer == null) return false;
            UISpringMover mover = rowContainer.GetComponent<UISpringMover>();
            return mover != null && mover.enabled;
        }
    }

    void Update()
    {
        if (nodes.Count == 0 || mode != 0 || rowPanel == null) return;
        CarouselStep(rowPanel.clipOffset.x);
    }

    public void CarouselStep(double c)
    {
        LinkedListNode<Transform> first = nodes.First, last = nodes.Last;
        if (first.Value.localPosition.x - c > -300)
        {
            Vector3 p = last.Value.localPosition;
            last.Value.localPosition = new Vector3((float)(first.Value.localPosition.x - 200.0), p.y, p.z);
            nodes.RemoveLast();
            nodes.AddFirst(last);
        }
        else if (last.Value.localPosition.x - c < 300)
        {
            Vector3 p = first.Value.localPosition;
            first.Value.localPosition = new Vector3((float)(last.Value.localPosition.x + 200.0), p.y, p.z);
            nodes.RemoveFirst();
            nodes.AddLast(first);
        }
        foreach (Transform t in nodes)
        {
            double s, y, childX;
            NodeLook(t.localPosition.x, c, out s, out y, out childX);
            t.localScale = new Vector3((float)s, (float)s, 1f);
            Vector3 p = t.localPosition;
            t.localPosition = new Vector3(p.x, (float)y, p.z);
            if (t.childCount > 0)
            {
                Transform child = t.GetChild(0);
                Vector3 q = child.localPosition;
                child.localPosition = new Vector3((float)childX, q.y, q.z);
            }
        }
    }

    public void RefreshLabels()
    {
        Player me = Me;
        StorageManager storage = StorageManager.GetInstance();
        SetLabel(huntLabel, GetText(HuntLabelTextKey, "1"));
        SetLabel(ordinaryLabel, me.currency1.ToString());
        SetLabel(premiumLabel, me.currency2.ToString());
        int free = Math.Min(storage.starSouls.GetFreeRoom(), storage.starSouls2.GetFreeRoom());
        bool gold = mode == 0;
        if (batchButton0 != null) batchButton0.gameObject.SetActive(gold);
        if (batchButton1 != null) batchButton1.gameObject.SetActive(!gold);
        if (totalCostGroup != null) totalCostGroup.SetActive(!gold);
        int cost = gold ? Config.GetCostAt(hunterIndex) : Config.GetPremiumUnitCost();
        batchCount = BatchCountOf(mode, me.currency1, me.currency2, Config.GetCostAt(hunterIndex), Config.GetPremiumUnitCost(), free);
        SetLabel(unitCostLabel, cost.ToString());
        if (unitCostLabel != null) unitCostLabel.color = (gold ? me.currency1 : me.currency2) >= cost ? CanPayColour : CannotPayColour;
        if (!gold)
        {
            SetLabel(batchLabel1, GetText(BatchLabelTextKey, batchCount));
            SetLabel(totalCostLabel, (Config.GetPremiumUnitCost() * batchCount).ToString());
        }
        SetLabel(pointsLabel, GetText(PointsTextKey, StarSoulManager.GetInstance().GetPoints()));
    }

    // The owner hands its clicks on the page's buttons here.
    public bool OnButtonClicked(GameObject clicked)
    {
        if (clicked == null) return false;
        switch (clicked.name)
        {
            case HuntName: Hunt(false); return true;
            case BatchName0:
            case BatchName1: Hunt(true); return true;
            // The collection setting, over the hunt.
            case ChooseName:
                WindowManager.get_Instance().OpenPopupWithCallback<StarSoulGetChooseWindow>(delegate(StarSoulGetChooseWindow w) { w.Init(); });
                return true;
            case CollectName: CollectAll(); return true;
        }
        return false;
    }

    public void Hunt(bool batch)
    {
        if (!Config.CanHunt(mode, batch ? Math.Max(batchCount, 1) : 1, batch))
        {
            MaskWindow.Unlock();
            return;
        }
        if (busy || (slotList != null && slotList.busy)) { MaskWindow.Unlock(); return; }
        StarSoulHuntPort port = PortRegistry.get_Instance().GetPort<StarSoulHuntPort>();
        if (batch)
        {
            batchPending = true;
            port.AccessSecond(mode, OnHuntReply);
        }
        else port.Access(mode, OnHuntReply);
    }

    public void OnHuntReply(List<StarSoul> found, int gained, int first)
    {
        if (this == null) return;
        if (mode == 0) hunterIndex = StarSoulManager.GetInstance().GetHuntLevelIndex();
        StartCoroutine(AfterHunt(gained));
    }

    private IEnumerator AfterHunt(int gained)
    {
        yield return new WaitForSeconds(0.5f);
        // The line's window may begin only after the hunt effect below has
        // taken the lock; it leaves the lock to the effect, which releases
        // it at its end.
        if (gained > 0) WindowManager.get_Instance().ShowMessageLine(GetText(GainedTextKey, gained), false);
        RefreshLabels();
        PlaySound(mode == 0 ? SoundHunt0 : batchPending ? SoundBatch1 : SoundHunt1);
        if (slotList != null) slotList.subMode = batchPending ? 1 : 0;
        // The screen stays held from the hunt's tap until the finds have
        // landed: a tap on a slot between the two would land on a slot
        // about to be hidden for its flight.
        RebuildResults(false);
        batchPending = false;
        // The finds fly in from the hunters on the next frame; the row turns
        // to the new hunter while they fly, and the flight frees the lock.
        yield return null;
        if (slotList == null) { MaskWindow.Unlock(); yield break; }
        // They come from the hunter who found them: the current one of the
        // row, or the gem hunt's figure.
        GameObject finder = mode == 0 && hunterIndex >= 0 && hunterIndex < hunters.Length ? hunters[hunterIndex] : batchFigure;
        if (finder != null) slotList.target = finder;
        slotList.FlyIn(slotList.ShownIcons(), delegate { if (this != null) ShowMode(); }, MaskWindow.Unlock);
    }

    // The grid shows the holding area: each star soul an icon, at most as
    // many as the area holds; any further ones are logged and left out.
    public void RebuildResults() { RebuildResults(true); }

    public void RebuildResults(bool freeScreen)
    {
        StorageManager storage = StorageManager.GetInstance();
        resultStorageVersion = storage.generalChangeCount;
        if (resultHolder == null) return;
        iconCount = 0;
        busy = false;
        List<StarSoul> souls = HeldStarSouls();
        int slots = SlotCount(souls.Count, storage.starSouls2.GetCapacity());
        droppedResults = souls.Count - slots;
        if (droppedResults > 0)
            EngineLog.LogWarning("star soul hunt: " + droppedResults + " results beyond the grid's " + slots + " places are not shown");
        if (slotList != null)
        {
            slotList.mode = mode;
            slotList.Show(souls.GetRange(0, slots));
            slotList.LayOutNow();
            iconCount = slots;
        }
        if (collectButton != null)
        {
            collectButton.SetDisabled(iconCount == 0);
            // A tap on the shut collect says there is nothing to collect.
            collectButton.offText = iconCount == 0 ? GetText(NothingFoundKey) : null;
        }
        SetLabel(resultCountLabel, GetText(FoundTextKey, souls.Count, storage.starSouls2.GetCapacity()));
        if (resultsHint != null) resultsHint.SetActive(iconCount == 0);
        if (freeScreen) MaskWindow.Unlock();
    }

    // The places of the grid: as many as there are results, up to the
    // holding area's capacity when it has one.
    public static int SlotCount(int results, int capacity) { return capacity > 0 ? Math.Min(results, capacity) : results; }

    public static List<StarSoul> HeldStarSouls()
    {
        List<StarSoul> list = new List<StarSoul>();
        StarSoulStorage held = StorageManager.GetInstance().starSouls2;
        for (int i = 0; i < held.Count; i++)
        {
            StarSoul s = held.GetAt(i) as StarSoul;
            if (s != null) list.Add(s);
        }
        return list;
    }

    public void CollectAll()
    {
        StorageManager storage = StorageManager.GetInstance();
        List<StarSoul> held = HeldStarSouls();
        if (held.Count == 0) { MaskWindow.Unlock(); return; }
        if (!storage.starSouls.HasRoom(held.Count))
        {
            MaskWindow.Unlock();
            MessageWindow.Show(GetText(BagFullTextKey));
            return;
        }
        string[] ids = new string[held.Count];
        for (int i = 0; i < ids.Length; i++) ids[i] = held[i].uid;
        busy = true;
        PortRegistry.get_Instance().GetPort<StarSoulCollectPort>().Access(string.Join(",", ids), OnCollectReply);
        PlaySound(SoundCollect);
    }

    public void OnCollectReply(int gained, StarSoul[] released, StarSoul[] kept)
    {
        if (this == null) return;
        if (owner != null) owner.Refresh();
        busy = true;
        if (gained > 0) gainedPoints += gained;
        SetLabel(pointsLabel, GetText(PointsTextKey, StarSoulManager.GetInstance().GetPoints()));
        gainedPoints = 0;
        // A reply that moved nothing leaves the grid as it was; the page
        // must not stay busy waiting for a rebuild that will not come.
        if (StorageManager.GetInstance().generalChangeCount == resultStorageVersion) busy = false;
        Refresh();
        MaskWindow.Unlock();
    }

    // The kind of the star souls no card wears (they are fed to others);
    // one the tables lack counts as a worn kind.
    public const int SpecialKind = 0;

    public static int KindOf(StarSoul soul)
    {
        return StarSoulIconButton.SampleOf(soul) == null ? -1 : soul.GetStarSoulType();
    }

    private static void SetLabel(UITextLabel label, string text) { if (label != null) label.text = text; }

    private static void PlaySound(int id)
    {
        SoundManager sounds = SoundManager.GetInstance();
        if (sounds != null) sounds.PlaySound(id);
    }

    public static string HunterRoll()
    {
        TextTableManager texts = TextTableManager.GetInstance();
        string names = "";
        for (int i = 0; i < HunterTextKeys.Length; i++)
            names += (i == 0 ? "" : "[-], ") + QualityManager.GetQualityColorTag2(i + 1) + texts.GetText(HunterTextKeys[i]);
        return texts.GetTextWithOneArg(HunterRollKey, names + "[-]");
    }

    private static string HunterCaption(string name)
    {
        return TextTableManager.GetInstance().GetTextWithOneArg(HunterCaptionKey, name);
    }
}
