// The team editor: the first army's five main and five alternate positions
// on their frames (greyed until the player's level opens them), its beast,
// its formation and three power figures. Every change goes into the army
// manager's working copy of the first army, which is sent when the window
// closes, or when it shows again after a card was replaced, and only when
// it differs from the saved army.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class TeamEditWindow : WindowBase
{
    public const string AlternateGroupName = "Alternate";
    public const string SlotPrefix = "Slot_";
    public const string FormationButton = "formation";
    public const string FormationsCaptionKey = "team_formations_choice";
    public const string OneFormationCaptionKey = "team_formations_choice_one";
    public const string OneFormationInUseKey = "team_formations_choice_one_in_use";
    public const string CloseButton = "Close";
    public override string OwnCloseName { get { return CloseButton; } }
    public const string BeastButton = "Beast";
    public const string BeastButton2 = "beastPicture";
    public const string GoOnMissionButton = "GoOnMission";
    public const string LockTextKey = "team_position_lock";
    public const string LockIconChild = "LockIcon";
    public const string StarSoulQuestionKey = "team_star_soul_question";
    public const string TransferFailedKey = "team_star_soul_failed";
    public const string NoBeastKey = "team_no_beast";
    public const string EmptyBeastPicture = "Textures/beast_none";
    public const string FormationItemPrefix = "formationItem_";
    public const string FormationIconPrefix = "Textures/formation_icon_";
    public const string FormationItemPicture = "Picture";
    public const string BackgroundName = "bg_team";
    public const int DefaultBeastView = 2;
    public const int PreparationBeastView = 5;
    public const string TabSelectedSprite = "tab_on";
    public const string TabNormalSprite = "tab_off";
    public const int FirstMainOpenLevel = 11;
    public const int LastMainOpenLevel = 19;
    public const int PowerFrames = 20;
    public const float FetterDelay = 0.35f;
    public const float BeastDelay = 0.5f;
    public const int BeastChangedSound = 149;
    public const int CardBookMode = 2;
    public const string ArenaAuditionsWindowName = "ArenaAuditionsWindow";
    public static readonly int[] GuideLockSteps = { 12003000, 19003000, 124003000, 123003000 };
    public static readonly int[] SlotGuideSteps = { 105004000, 8003000, 8006000, 12003000, 129004000, 112003000, 123003000 };
    public const int BeastGuideStep = 17003000;
    public static readonly Vector3 BeastPlaceEmpty = new Vector3(-5, -31, 0);
    public static readonly Vector3 BeastPlaceShown = new Vector3(-5, 47, 0);
    public static readonly Vector3 StarsPlace = new Vector3(20, -83, 0);
    public static readonly Vector3 LevelPlace = new Vector3(-58, -64, 0);
    public static readonly Vector3 HpBarPlace = new Vector3(0, -111, 0);
    public const int LevelFontSize = 30;
    public const string HpBarName = ExpeditionPortrait.HpBarName;

    public UITextLabel totalPowerLabel;
    public UITextLabel mainPowerLabel;
    public UITextLabel alternatePowerLabel;
    public GameObject[] mainFrames = new GameObject[0];
    public GameObject[] alternateFrames = new GameObject[0];
    public RoleView[] mainViews = new RoleView[0];
    public RoleView[] alternateViews = new RoleView[0];
    public UIAtlasSprite[] tabSprites = new UIAtlasSprite[0];
    public GameObject[] modeControls = new GameObject[0];
    public GameObject guideLockedControl;
    public GameObject[] firstMainLock = new GameObject[0];
    public GameObject[] lastMainLock = new GameObject[0];
    public GameObject[] alternateLocks = new GameObject[0];
    public UITextLabel beastNameLabel;
    public UIImageBase emptyBeastTexture;
    public Transform beastTransform;
    public GameObject noBeastObject;
    public GameObject beastObject;
    public GameObject slotEffectPrefab;
    public GameObject effectParent;
    public GameObject teamEffectPrefab;
    public UITextLabel formationLabel;
    // Over the formations offered: what they are, named when there is one.
    public UITextLabel formationsCaption;
    // Over the formation button: a tap changes it, unless the only one
    // offered is the team's already.
    public UITextLabel formationButtonCaption;
    public const string FormationButtonCaptionKey = "team_formation_button_caption";
    public const string OneFormationButtonCaptionKey = "team_formation_button_caption_one";
    public FormationLayoutView formationView;
    // The formation list's items, each named by its place from 1.
    public GameObject[] formationItems = new GameObject[0];
    public UIImageBase beastTexture;
    // Shown while a mission is in progress: it asks whether to go on with it.
    public GameObject goOnMissionButton;
    // The hit-point bar a card view gets in its place after a drag.
    public GameObject hitPointBarPrefab;

    [NonSerialized] public Card beastCard;
    [NonSerialized] public RoleView selectedView;
    [NonSerialized] public Action closeCallback;
    [NonSerialized] public int mode;
    [NonSerialized] public int missionSid;
    [NonSerialized] public bool fightLocked;
    [NonSerialized] public bool teamChanged;
    [NonSerialized] public int shownPower;
    [NonSerialized] public int targetPower;
    [NonSerialized] public int powerStep;
    [NonSerialized] public bool powerAnimating;
    // 1 when a battle's way back opened it.
    [NonSerialized] public int backFromBattle;
    [NonSerialized] public bool entrancePlayed;
    // What the entrance drops in, while it may still be falling.
    [NonSerialized] private readonly List<GameObject> dropping = new List<GameObject>();
    [NonSerialized] public bool armyAsked;
    // Set while the close waits for the save's reply: a second close sends
    // nothing more.
    [NonSerialized] public bool closing;
    [NonSerialized] public int saveRequests;
    [NonSerialized] public int recordedMoves;
    [NonSerialized] public GameObject lastDropped;
    [NonSerialized] public int fetterEffects;
    // Bond marks still to come after a replacement's short delay.
    [NonSerialized] public int fettersPending;
    [NonSerialized] public int beastSounds;
    [NonSerialized] public int formationChoices;

    private static ArmyManager Armies { get { return ArmyManager.GetInstance(); } }
    private static Army CurrentArmy { get { return ArmyManager.GetInstance().workingArmy; } }
    private static Player Me { get { return PlayerManager.GetInstance().player; } }

    // --- the rules -------------------------------------------------------------

    // Main position 1 opens above level 10, position 5 above level 18; the
    // others are always open.
    public static bool IsMainPositionOpen(int index, int level)
    {
        if (index == 0) return level >= FirstMainOpenLevel;
        if (index == 4) return level >= LastMainOpenLevel;
        return true;
    }

    // An alternate position is open from its own level on.
    public static bool IsAlternatePositionOpen(int unlockLevel, int level) { return level >= unlockLevel; }

    // A twentieth of the distance a frame, at least 1.
    public static int PowerStep(int target, int shown)
    {
        int step = (int)(Math.Abs((double)target - shown) / PowerFrames);
        return step < 1 ? 1 : step;
    }

    // One frame of the count: never past the target.
    public static int TickTowards(int shown, int target, int step)
    {
        if (shown < target) return shown + step >= target ? target : shown + step;
        if (shown > target) return shown - step <= target ? target : shown - step;
        return target;
    }

    // --- opening and showing ------------------------------------------------------

    public void SetMode(int value)
    {
        mode = value;
        bool on = value == 1 && !IsGuideLocked();
        foreach (GameObject o in modeControls) SetCollider(o, on);
    }

    private static bool IsGuideLocked()
    {
        GuideManager guide = GuideManager.GetInstance();
        foreach (int step in GuideLockSteps) if (guide.IsCurrentStep(step)) return true;
        return false;
    }

    // A new editor starts from the saved first army, whatever copy an
    // earlier editor left behind.
    public override void OnInit()
    {
        ArmyManager.GetInstance().ClearWorkingArmies();
        WindowManager.get_Instance().teamEditWindow = this;
        onDestroyCallbacks.Add(ClearEditArmies);
    }

    private static void ClearEditArmies()
    {
        ArmyManager.GetInstance().ClearWorkingArmies();
    }

    public override void OnBegin()
    {
        // A formation the table lacks stays as it is.
        try { Armies.UpgradeFormations(); }
        catch (ConfigException e) { Log.Warn("formations not upgraded: " + e.Message); }
        if (goOnMissionButton != null) goOnMissionButton.SetActive(MissionManager.GetInstance().currentMission != null);
        if (!teamChanged)
        {
            RefreshAll();
            return;
        }
        TeamEditWindow self = this;
        Action done = delegate
        {
            self.teamChanged = false;
            if (!self.isDestroyed) self.RefreshAll();
        };
        if (SaveEditArmy(done)) return;
        done();
    }

    // Sends the working copy when it differs from the saved first army;
    // false, and no request, when it does not.
    public bool SaveEditArmy(Action done)
    {
        bool sent = Armies.SaveArmies(done);
        if (sent) saveRequests++;
        return sent;
    }

    public void RefreshAll()
    {
        ArmyManager armies = Armies;
        // The first army comes from the server once; until then there is no
        // copy to edit and nothing to save.
        if (armies.FirstArmy() == null && !armyAsked)
        {
            armyAsked = true;
            TeamEditWindow self = this;
            PortRegistry.get_Instance().GetPort<ArmyListPort>().Access(delegate { if (!self.isDestroyed) self.RefreshAll(); });
            return;
        }
        if (armies.workingArmy == null && armies.FirstArmy() != null)
        {
            armies.checkArmy = ArmyManager.CloneArmy(armies.FirstArmy());
            SelectMainTab();
            ShowBeast(beastCard);
        }
        if (!entrancePlayed) PlayEntrance();
        if (selectedView != null) selectedView.Refresh();
        UpdatePower();
        GuideManager.GetInstance().ShowGuide();
        bool locked = IsGuideLocked();
        SetCollider(guideLockedControl, !locked);
        foreach (RoleView v in AllViews())
        {
            TeamCardDragItem drag = v == null ? null : v.GetComponent<TeamCardDragItem>();
            if (drag == null) continue;
            drag.enabled = !locked;
            drag.locked = locked;
        }
        RefreshMainLocks();
        RefreshAlternateLocks();
        FillFormationItems();
        MaskWindow.Unlock();
    }

    // The team's own background; the portrait last tapped shows its hint
    // when a duplicate can grow it or better equipment waits for it.
    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        BackGroundWindow.ChangeTo(BackgroundName);
        RoleView view = selectedView;
        if (view == null || view.card == null || view.extraMark == null) return;
        view.extraMark.gameObject.SetActive(HasHint(view.card));
    }

    public static bool HasHint(Card card)
    {
        try { return card.HasDuplicateForRule() || CardManager.GetInstance().HasBetterEquipment(card); }
        catch (ConfigException e)
        {
            Log.Warn("card hint of " + card.uid + " not read: " + e.Message);
            return false;
        }
    }

    private IEnumerable<RoleView> AllViews()
    {
        foreach (RoleView v in mainViews) yield return v;
        foreach (RoleView v in alternateViews) yield return v;
    }

    public void SelectMainTab()
    {
        Armies.workingArmy = Armies.checkArmy;
        if (tabSprites.Length > 0 && tabSprites[0] != null) tabSprites[0].spriteName = TabSelectedSprite;
        if (tabSprites.Length > 1 && tabSprites[1] != null) tabSprites[1].spriteName = TabNormalSprite;
        RefreshTeam();
    }

    public void RefreshTeam()
    {
        Army army = CurrentArmy;
        if (army == null) return;
        StorageManager storage = StorageManager.GetInstance();
        FillViews(mainViews, army.mainUids, storage);
        FillViews(alternateViews, army.substituteUids, storage);
        Card beast = Army.IsFilled(army.beastUid) ? storage.beasts.Get(army.beastUid) : null;
        beastCard = beast;
        ShowBeast(beast);
        SetFormation(army.formationSid);
    }

    private void FillViews(RoleView[] views, string[] uids, StorageManager storage)
    {
        for (int i = 0; i < views.Length; i++)
        {
            RoleView v = views[i];
            if (v == null) continue;
            v.suppressInTeamMark = true;
            string uid = uids != null && i < uids.Length ? uids[i] : null;
            Card card = Army.IsFilled(uid) ? storage.GetCard(uid) : null;
            TeamCardSlotButton slot = v as TeamCardSlotButton;
            if (slot != null)
            {
                slot.ownerWindow = this;
                slot.slotIndex = i;
                slot.isSubstitute = views == alternateViews;
                slot.mode = TeamCardSlotButton.TeamEditMode;
            }
            if (card != null)
            {
                v.gameObject.SetActive(true);
                // A card the army names but the storage lacks shows as an
                // empty place and leaves the army's row as it is.
                if (slot != null) slot.ShowCard(card);
                else v.Init(card, this, null);
                DecorateSlot(v);
            }
            else
            {
                if (slot != null) slot.Clear();
                v.card = null;
                v.gameObject.SetActive(false);
            }
        }
    }

    public void ShowBeast(Card card)
    {
        if (card == null)
        {
            SetShown(beastTexture, false);
            if (emptyBeastTexture != null)
            {
                ResourcesManager.get_Instance().LoadBundle(EmptyBeastPicture, emptyBeastTexture);
                emptyBeastTexture.gameObject.SetActive(true);
            }
            if (beastTransform != null) beastTransform.localPosition = BeastPlaceEmpty;
            if (noBeastObject != null) noBeastObject.SetActive(true);
            if (beastObject != null) beastObject.SetActive(false);
            SetShown(beastNameLabel, false);
            return;
        }
        SetShown(beastTexture, true);
        SetShown(beastNameLabel, true);
        SetShown(emptyBeastTexture, false);
        if (beastObject != null) beastObject.SetActive(true);
        if (noBeastObject != null) noBeastObject.SetActive(false);
        if (beastTransform != null) beastTransform.localPosition = BeastPlaceShown;
        Army army = CurrentArmy;
        if (army == null) return;
        beastCard = card;
        army.beastUid = card.uid;
        UpdatePower();
        GuideManager.GetInstance().ShowGuide();
        if (beastTexture != null) ResourcesManager.get_Instance().LoadBundle(RoleView.IconPrefix + card.GetIconId(), beastTexture);
        if (beastNameLabel != null) beastNameLabel.text = card.GetName();
    }

    private static void SetShown(Component c, bool shown) { if (c != null) c.gameObject.SetActive(shown); }

    private static void SetCollider(GameObject o, bool on)
    {
        Collider c = o == null ? null : o.GetComponent<Collider>();
        if (c != null) c.enabled = on;
    }

    private static string LockText(int level)
    {
        return TextTableManager.GetInstance().GetTextWithOneArg(LockTextKey, level.ToString());
    }

    public void RefreshMainLocks()
    {
        int level = Me.level;
        ShowLock(firstMainLock, 0, 2, Frame(mainFrames, 0), IsMainPositionOpen(0, level), FirstMainOpenLevel);
        ShowLock(lastMainLock, 0, 2, Frame(mainFrames, 4), IsMainPositionOpen(4, level), LastMainOpenLevel);
    }

    public void RefreshAlternateLocks()
    {
        UnlockLevelSample s = UnlockLevelSampleManager.GetInstance().GetSample(UnlockLevelSampleManager.TeamSlotsId);
        int[] levels = s == null || s.values == null ? new int[0] : s.values;
        int level = Me.level;
        for (int i = 0; i < levels.Length; i++)
            ShowLock(alternateLocks, 2 * i, 2 * i + 1, Frame(alternateFrames, i), IsAlternatePositionOpen(levels[i], level), levels[i]);
    }

    private static GameObject Frame(GameObject[] frames, int i) { return frames != null && i >= 0 && i < frames.Length ? frames[i] : null; }

    // A short lock list skips what it lacks.
    private static void ShowLock(GameObject[] locks, int labelAt, int openAt, GameObject frame, bool open, int level)
    {
        UITextLabel label = locks != null && labelAt < locks.Length && locks[labelAt] != null ? locks[labelAt].GetComponent<UITextLabel>() : null;
        if (label != null) label.text = open ? "" : LockText(level);
        // The lock's picture beside the text goes with it: an open position
        // shows no lock over its card.
        Transform icon = label == null || label.transform.parent == null ? null : label.transform.parent.Find(LockIconChild);
        if (icon != null) icon.gameObject.SetActive(!open);
        if (locks != null && openAt < locks.Length && locks[openAt] != null) locks[openAt].SetActive(open);
        SetCollider(frame, open);
    }

    public void UpdatePower()
    {
        Army army = CurrentArmy;
        int main = 0, alternates = 0, beast = 0;
        if (army != null)
        {
            try
            {
                main = army.GetMainCardsPower();
                alternates = army.GetSubstitutesPower();
                beast = army.GetBeastPower();
            }
            catch (ConfigException e)
            {
                // A card or formation the tables lack counts as no power.
                Log.Warn("team power not counted: " + e.Message);
            }
        }
        targetPower = main + alternates + beast;
        if (mainPowerLabel != null) mainPowerLabel.text = (main + beast).ToString();
        if (alternatePowerLabel != null) alternatePowerLabel.text = alternates.ToString();
        powerAnimating = true;
        powerStep = PowerStep(targetPower, shownPower);
    }

    // Settled once the total has rolled up to its figure, every column of
    // the entrance has come down and the marks of a bond the last card
    // completed stand.
    public override bool Settling
    {
        get
        {
            if (powerAnimating || fettersPending > 0) return true;
            dropping.RemoveAll(o => o == null || MotionTween.CountTweens(o) == 0);
            return dropping.Count > 0;
        }
    }

    public void Update()
    {
        if (!powerAnimating) return;
        if (shownPower == targetPower) powerAnimating = false;
        else shownPower = TickTowards(shownPower, targetPower, powerStep);
        if (totalPowerLabel != null) totalPowerLabel.text = shownPower.ToString();
    }

    // Each column drops in from above, one after the other.
    public void PlayEntrance()
    {
        entrancePlayed = true;
        for (int i = 0; i < 5; i++)
        {
            float delay = 0.1f * i;
            DropIn(i < mainViews.Length && mainViews[i] != null ? mainViews[i].gameObject : null, 300f, delay, true);
            DropIn(Frame(mainFrames, i), 300f, delay, false);
            DropIn(i < alternateViews.Length && alternateViews[i] != null ? alternateViews[i].gameObject : null, 500f, delay, true);
            DropIn(Frame(alternateFrames, i), 500f, delay, false);
        }
    }

    private void DropIn(GameObject o, float height, float delay, bool onlyActive)
    {
        if (o == null || (onlyActive && !o.activeInHierarchy)) return;
        dropping.Add(o);
        o.SetActive(true);
        Vector3 home = o.transform.localPosition;
        o.transform.localPosition = home + new Vector3(0f, height, 0f);
        MotionTween.TweenToTransform(o, MotionTween.MakeArgs("location", home, "uselocal", true, "span", 0.3f, "wait", delay));
    }

    // While the expedition is open a portrait shows the HP its card kept.
    public static readonly ExpeditionPortrait.Layout SlotLayout = new ExpeditionPortrait.Layout
    {
        marks = StarsPlace, label = LevelPlace, fontSize = LevelFontSize, bar = HpBarPlace, barScale = Vector3.one,
    };

    public static void DecorateSlot(RoleView view) { ExpeditionPortrait.Decorate(view, SlotLayout); }

    // --- the slot helpers ----------------------------------------------------------

    // A frame "Slot_n", or a portrait on one.
    private static GameObject SlotObject(GameObject o)
    {
        if (o == null) return null;
        if (o.name.StartsWith(SlotPrefix, StringComparison.Ordinal) || o.transform.parent == null) return o;
        return o.transform.parent.gameObject;
    }

    // The number after the name's last "_", less one; -1 without one.
    public static int GetSlotIndex(GameObject o)
    {
        GameObject s = SlotObject(o);
        if (s == null) return -1;
        string[] parts = s.name.Split('_');
        return GameUtil.ParseInt(parts[parts.Length - 1]) - 1;
    }

    public static bool IsAlternateSlot(GameObject o)
    {
        GameObject s = SlotObject(o);
        return s != null && s.transform.parent != null && s.transform.parent.name == AlternateGroupName;
    }

    // An index outside the views gives none.
    public RoleView GetSlotView(GameObject o)
    {
        RoleView[] views = IsAlternateSlot(o) ? alternateViews : mainViews;
        int i = GetSlotIndex(o);
        return i >= 0 && i < views.Length ? views[i] : null;
    }

    public Vector3 GetSlotFramePosition(GameObject o)
    {
        GameObject f = Frame(IsAlternateSlot(o) ? alternateFrames : mainFrames, GetSlotIndex(o));
        return f == null ? Vector3.zero : f.transform.localPosition;
    }

    public RoleView FindViewOfCard(Card card)
    {
        if (card == null) return null;
        foreach (RoleView v in alternateViews) if (v != null && v.card != null && v.card.uid == card.uid) return v;
        foreach (RoleView v in mainViews) if (v != null && v.card != null && v.card.uid == card.uid) return v;
        return null;
    }

    // --- the drag component's helpers -----------------------------------------------

    public virtual void OnDropObject(GameObject dropped) { lastDropped = dropped; }

    // The main views first, then the alternates; -1 for a view of neither.
    public int SlotIndexOf(RoleView view)
    {
        if (view == null) return -1;
        int i = Array.IndexOf(mainViews, view);
        if (i >= 0) return i;
        i = Array.IndexOf(alternateViews, view);
        return i >= 0 ? mainViews.Length + i : -1;
    }

    public bool IsReservePlace(RoleView view) { return view != null && Array.IndexOf(alternateViews, view) >= 0; }

    public int CountArmyCards()
    {
        int n = 0;
        foreach (RoleView v in mainViews) if (v != null && v.card != null) n++;
        return n;
    }

    // A drop the slot refused: the dragged card goes back to its place.
    public void HandleDroppedObject(GameObject source)
    {
        TeamCardDragItem drag = source == null ? null : source.GetComponent<TeamCardDragItem>();
        if (drag != null) drag.SnapHome();
    }

    // Two slots swapped their cards (each wrote its place of the working
    // copy): the team is worked out again once.
    public void OnSlotsSwapped(TeamCardSlotButton target, TeamCardSlotButton source)
    {
        RecordMove();
        Refresh();
    }

    // The views' cards become the working copy's main and alternate cards.
    public void RecordMove()
    {
        recordedMoves++;
        Army army = CurrentArmy;
        if (army == null) return;
        army.mainUids = UidsOf(mainViews);
        army.substituteUids = UidsOf(alternateViews);
        // A portrait that took a card shows; one left empty keeps sliding
        // home and is hidden at the next refresh of the team.
        foreach (RoleView v in AllViews()) if (v != null && v.card != null) v.gameObject.SetActive(true);
        UpdatePower();
    }

    private static string[] UidsOf(RoleView[] views)
    {
        string[] uids = new string[views.Length];
        for (int i = 0; i < views.Length; i++)
            uids[i] = views[i] != null && views[i].card != null ? views[i].card.uid : Army.EmptyPosition;
        return uids;
    }

    public override void Refresh()
    {
        foreach (RoleView v in AllViews()) if (v != null && v.card != null) v.Refresh();
    }

    // --- clicks ---------------------------------------------------------------------

    public override void ButtonClicked(GameObject button)
    {
        if (button == null)
        {
            MaskWindow.Unlock();
            return;
        }
        string name = button.name;
        if (name.StartsWith(FormationItemPrefix, StringComparison.Ordinal))
        {
            OnFormationItemClicked(button);
            return;
        }
        // A card place takes its own tap.
        if (button.GetComponent<TeamCardSlotButton>() != null) return;
        if (GetSlotIndex(button) >= 0 && (name.StartsWith(SlotPrefix, StringComparison.Ordinal) || button.GetComponent<RoleView>() != null))
        {
            OnSlotClicked(button);
            return;
        }
        if (name == FormationButton)
        {
            // The editor waits hidden under the choice; the formation chosen
            // comes back when the choice goes.
            Army army = CurrentArmy;
            int sid = army == null ? 0 : army.formationSid;
            TeamEditWindow self = this;
            WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<FormationSelectWindow>(delegate(FormationSelectWindow w)
            {
                w.Init(delegate(int chosen)
                {
                    self.formationChoices++;
                    if (!self.isDestroyed) self.SetFormation(chosen);
                }, sid);
            });
        }
        else if (name == CloseButton || name == TitledWindow.CloseButton)
        {
            GuideManager.GetInstance().NextGuideStep();
            Army army = CurrentArmy;
            // Over the arena auditions the formation is not applied again.
            bool overAuditions = previousWindow != null && previousWindow.GetType().Name == ArenaAuditionsWindowName;
            if (!overAuditions && army != null) SetFormation(army.formationSid);
            SaveAndClose();
        }
        else if (name == BeastButton || name == BeastButton2) OnBeastClicked();
        else if (name == GoOnMissionButton) TeamCardDragItem.AskMissionContinuation();
        else MaskWindow.Unlock();
    }

    private void OnBeastClicked()
    {
        GuideManager guide = GuideManager.GetInstance();
        if (guide.IsCurrentStep(BeastGuideStep)) guide.NextGuideStep();
        if (!BeastEvolveManager.GetInstance().HasAnyBeast())
        {
            MessageWindow.Show(TextTableManager.GetInstance().GetText(NoBeastKey));
            return;
        }
        Card before = beastCard;
        Army saved = Armies.FirstArmy();
        if (beastCard != null && saved != null) saved.beastUid = beastCard.uid;
        int view = mode == 3 ? PreparationBeastView : DefaultBeastView;
        TeamEditWindow self = this;
        // The editor waits hidden under the beast window for its beast.
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<BeastAttrWindow>(delegate(BeastAttrWindow w)
        {
            w.InitWithCallback(beastCard, view, delegate { self.OnBeastChosen(before); });
        });
    }

    // Half a second after the beast window is done, a new beast sounds.
    public void OnBeastChosen(Card before)
    {
        if (isDestroyed) return;
        TeamEditWindow self = this;
        // The delay runs on the game controller: the editor may still be
        // hidden under the closing beast window.
        GameController game = GameController.instance;
        if (game == null) return;
        game.StartCoroutine(SceneLoader.DelayCall(delegate
        {
            if (self.isDestroyed || !BeastChanged(before, self.beastCard)) return;
            SoundManager.GetInstance().PlaySound(BeastChangedSound);
            self.beastSounds++;
        }, BeastDelay));
    }

    // No beast before the choice counts as a change.
    public static bool BeastChanged(Card before, Card now)
    {
        return before == null || now == null || before.uid != now.uid;
    }

    public void OnSlotClicked(GameObject clicked)
    {
        GuideManager guide = GuideManager.GetInstance();
        foreach (int step in SlotGuideSteps)
            if (guide.IsCurrentStep(step))
            {
                guide.NextGuideStep();
                break;
            }
        MaskWindow.Lock();
        selectedView = GetSlotView(clicked);
        if (selectedView == null)
        {
            MaskWindow.Unlock();
            return;
        }
        if (selectedView.gameObject.activeInHierarchy && selectedView.card != null)
        {
            List<Card> cards = new List<Card>();
            List<RoleView> views = new List<RoleView>();
            foreach (RoleView v in AllViews())
            {
                if (v == null) continue;
                views.Add(v);
                if (v.gameObject.activeInHierarchy && v.card != null) cards.Add(v.card);
            }
            // The book hides the editor, so that its confirm can hand the
            // editor the card that replaces this one.
            TeamEditWindow self = this;
            CardBookWindow.ShowCardList(cards, selectedView.card, CardBookMode, (Action)delegate { if (!self.isDestroyed) self.UpdatePower(); });
            return;
        }
        // The editor waits hidden under the storage for the card picked.
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<CardStoreWindow>(delegate(CardStoreWindow w)
        {
            w.kind = 1;
            w.index = 0;
        });
    }

    // The shown slot holding a card of the card's uid, else null.
    public RoleView FindSlotOfCard(Card card)
    {
        if (card == null) return null;
        foreach (RoleView v in AllViews())
            if (v != null && v.card != null && v.card.uid == card.uid) return v;
        return null;
    }

    // The card picked for the selected position. The old card's star souls
    // may follow it, as the player answers.
    public void ReplaceSelectedCard(Card card)
    {
        RoleView view = selectedView;
        Army army = CurrentArmy;
        if (view == null || card == null || army == null) return;
        if (view.card != null && view.card.uid == card.uid) return;
        int index = GetSlotIndex(view.gameObject);
        bool alternate = IsAlternateSlot(view.gameObject);
        string[] row = alternate ? army.substituteUids : army.mainUids;
        if (index < 0 || index >= Army.Slots) return;
        // A served row may list fewer places than the team has: the working
        // copy gets the empty places before one of them is filled.
        if (row == null || index >= row.Length)
        {
            row = Army.FullRow(row);
            if (alternate) army.substituteUids = row;
            else army.mainUids = row;
        }
        teamChanged = true;
        row[index] = card.uid;
        Card old = view.card;
        TeamEditWindow self = this;
        Action replace = delegate { self.FinishReplacement(view, card); };
        if (old == null || old.starSoulSlots == null || old.starSoulSlots.Count == 0)
        {
            replace();
            return;
        }
        MessageWindow.ShowConfirm(TextTableManager.GetInstance().GetText(StarSoulQuestionKey), delegate(MessageHandle h)
        {
            if (h.resultCode != 1)
            {
                replace();
                return;
            }
            PortRegistry.get_Instance().GetPort<StarSoulTransferPort>().Access(old.uid, card.uid, delegate(bool ok)
            {
                if (ok)
                {
                    List<StarSoulSlot> a = old.starSoulSlots, b = card.starSoulSlots;
                    old.starSoulSlots = b == null ? null : new List<StarSoulSlot>(b);
                    card.starSoulSlots = a == null ? null : new List<StarSoulSlot>(a);
                }
                else MessageWindow.Show(TextTableManager.GetInstance().GetText(TransferFailedKey));
                replace();
            });
        });
    }

    private void FinishReplacement(RoleView view, Card card)
    {
        if (isDestroyed) return;
        view.gameObject.SetActive(true);
        view.Init(card, this, null);
        DecorateSlot(view);
        selectedView = null;
        UpdatePower();
        TeamEditWindow self = this;
        GameController game = GameController.instance;
        if (game != null)
        {
            fettersPending++;
            game.StartCoroutine(SceneLoader.DelayCall(delegate
            {
                self.fettersPending--;
                if (!self.isDestroyed) self.ShowFetterEffects(card);
            }, FetterDelay));
        }
        GuideManager.GetInstance().ShowGuide();
    }

    // The positions of every bond the new card completes, each once.
    public static List<int> FetterPositions(Card card, Army army)
    {
        List<int> positions = new List<int>();
        if (card == null || army == null) return positions;
        bool found = false;
        FettersSampleManager bonds = FettersSampleManager.GetInstance();
        foreach (Card c in army.GetAllCards())
        {
            int[] ids = c == null ? null : c.GetBondIds();
            if (ids == null) continue;
            foreach (int id in ids)
            {
                FettersSample bond = bonds.GetSample(id);
                if (bond == null || !bond.HasMember(card.sid) || !bond.IsSatisfiedBy(army)) continue;
                found = true;
                int[] at = ArmyManager.MapSamplesToPositions(bond.memberSids, army);
                if (at == null) continue;
                foreach (int p in at) if (!positions.Contains(p)) positions.Add(p);
            }
        }
        if (!found) positions.Clear();
        return positions;
    }

    public void ShowFetterEffects(Card card)
    {
        Army army = CurrentArmy;
        if (army == null) return;
        List<int> positions = FetterPositions(card, army);
        if (positions.Count < 2) return;
        AddEffect(effectParent, teamEffectPrefab);
        foreach (int p in positions)
        {
            RoleView v = p < mainViews.Length ? mainViews[p] : p - mainViews.Length < alternateViews.Length ? alternateViews[p - mainViews.Length] : null;
            if (v != null) AddEffect(v.gameObject, slotEffectPrefab);
        }
    }

    private void AddEffect(GameObject parent, GameObject prefab)
    {
        if (parent == null || prefab == null) return;
        GameObject effect = UIToolkitUtil.AddChild(parent, prefab);
        // In the template's place: the team's mark between the main and the
        // substitute rows, a slot's on its card.
        effect.transform.localPosition = prefab.transform.localPosition;
        // The window keeps its templates hidden; the copy shows.
        effect.SetActive(true);
        fetterEffects++;
        onClosedCallbacks.Add(delegate { if (effect != null) Destroy(effect); });
    }

    public void SetFormation(int sid)
    {
        Army army = CurrentArmy;
        if (army == null) return;
        army.formationSid = sid;
        // A formation the table lacks shows no name.
        FormationSample sample = null;
        try { sample = FormationSampleManager.GetInstance().GetSample(sid); }
        catch (ConfigException e) { Log.Warn("formation " + sid + " not shown: " + e.Message); }
        if (formationLabel != null) formationLabel.text = sample == null ? "" : sample.name;
        if (formationsCaption != null) FillFormationItems();
        if (formationView != null)
        {
            formationView.Clear();
            formationView.Show(sample);
            if (formationView.extraObject != null) formationView.extraObject.SetActive(false);
        }
        UpdatePower();
    }

    // Each formation item shows the available formation at its place (the
    // number in its name, from 1): its icon, and its id kept for the click.
    // Items past the formations the player's level offers are hidden.
    public void FillFormationItems()
    {
        List<int> sids = FormationManager.GetInstance().GetAvailableFormations();
        foreach (GameObject item in formationItems) FillFormationItem(item, sids);
        Army shown = CurrentArmy;
        bool nothingElse = sids.Count == 0 || (sids.Count == 1 && shown != null && shown.formationSid == sids[0]);
        if (formationButtonCaption != null)
            formationButtonCaption.text = WindowManager.Text(nothingElse ? OneFormationButtonCaptionKey : FormationButtonCaptionKey);
        if (formationsCaption == null) return;
        string only = null;
        if (sids.Count == 1)
        {
            try { only = FormationSampleManager.GetInstance().GetSample(sids[0]).name; }
            catch (ConfigException e) { Log.Warn("formation " + sids[0] + " not named: " + e.Message); }
        }
        // The only formation offered and already the team's has nothing to
        // tap for: the caption says it is in use.
        Army army = CurrentArmy;
        bool inUse = sids.Count == 1 && army != null && army.formationSid == sids[0];
        formationsCaption.text = string.IsNullOrEmpty(only) ? WindowManager.Text(FormationsCaptionKey)
            : TextTableManager.GetInstance().GetTextWithOneArg(inUse ? OneFormationInUseKey : OneFormationCaptionKey, only);
    }

    public void FillFormationItem(GameObject item, IList<int> sids)
    {
        if (item == null) return;
        int place = GameUtil.ParseInt(item.name.Substring(item.name.LastIndexOf('_') + 1));
        bool shown = place >= 1 && place <= sids.Count;
        item.SetActive(shown);
        IntPairHolder holder = item.GetComponent<IntPairHolder>();
        if (holder != null) holder.SetFirst(shown ? sids[place - 1] : 0);
        if (!shown) return;
        Transform picture = item.transform.Find(FormationItemPicture);
        UIImageBase image = picture == null ? null : picture.GetComponent<UIImageBase>();
        if (image != null) ResourcesManager.get_Instance().LoadBundle(FormationIconPrefix + sids[place - 1], image);
    }

    private void OnFormationItemClicked(GameObject item)
    {
        IntPairHolder holder = item.GetComponent<IntPairHolder>();
        if (holder != null && holder.GetFirst() != 0) SetFormation(holder.GetFirst());
        MaskWindow.Unlock();
    }

    // The close waits for the save's reply; nothing to save closes at once.
    public void SaveAndClose()
    {
        if (closing)
        {
            MaskWindow.Unlock();
            return;
        }
        closing = true;
        TeamEditWindow self = this;
        if (!SaveEditArmy(delegate { self.CloseAndClear(); })) CloseAndClear();
    }

    public void CloseAndClear()
    {
        CloseWindow();
        ArmyManager.GetInstance().ClearWorkingArmies();
        if (closeCallback != null) closeCallback();
    }
}
