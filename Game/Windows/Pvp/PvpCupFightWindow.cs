// The PvP cup's fight screen: the current opponent (name, level, power, head,
// title, VIP badge, leader card and its formation of ten places), the
// player's own power and PvP points, the phase and its countdown, and the
// buttons to the team, to a normal or a full attack, and back.
//
// A cup player's record as the cup reply carries it: value4 the experience,
// value5 the head, value7 the power, value8 the
// VIP level, value9 the leader card's sample, value10 the title (0 none);
// each line-up entry's index is its formation place.
using System;
using NuvraEngine;

public class PvpCupFightWindow : PvpCountdownWindow
{
    public const string TeamName = "team";
    public const string NormalAttackName = "normal";
    public const string FullAttackName = "full";
    public const string PowerKey = "pvp_cup_power";
    public const string PhaseKeyPrefix = "pvp_cup_phase_";
    public const string PhaseOverKey = PvpCupEntryWindow.PhaseOverKey;
    public const string CountdownCaptionKey = "pvp_cup_countdown_caption";
    public const string RunningColour = "[40ff40]";
    public const string EndedColour = "[ff5050]";
    public const string ColourEnd = "[-]";
    public const string ZeroPrefix = "0";
    public const string Separator = ":";
    public const string VipPrefix = "vip_";
    public const string BackgroundPicture = "background/bg_pvp_cup";
    public const string LeaderBackgroundPicture = "Textures/pvp_cup_leader_back";
    public const string NoLeaderPicture = "Textures/beast_none";
    public const string PortraitPrefix = RoleView.PicturePrefix;
    public const int Places = 10;
    public const int TeamEditMode = 2;
    public const int GuideStep = 601001000;
    // How far the opponent's layout moves down and grows.
    public const int LayoutShift = 140;
    public static readonly Vector3 RootPlace = new Vector3(0, 70, 0);

    [NonSerialized] public PvpOppInfo opponent;
    public UITextLabel nameLabel;
    public UITextLabel levelLabel;
    public UITextLabel powerLabel;
    public UITextureImage headImage;
    public UITextLabel opponentTitleLabel;
    public UIAtlasSprite opponentTitleSprite;
    public UIAtlasSprite vipSprite;
    public UITextLabel vipLabel;
    public UITextLabel leaderNameLabel;
    // Over the opponent's squad, whose it is.
    public UITextLabel teamCaption;
    public UITextureImage leaderPortrait;
    public UITextureImage leaderBackground;
    public UITextureImage emptyLeaderImage;
    public GameObject formationAnchor;
    public UITextLabel phaseLabel;
    public UITextLabel runningLabel;
    public UITextLabel endedLabel;
    public UITextLabel countdownCaption;
    public UITextLabel ownPowerLabel;
    public ProgressBarBase pointsBar;
    [System.NonSerialized] public bool pointsBarShown;
    // The bar's caption, which says its figure: "PvP points 2/3".
    public UITextLabel pointsCaption;
    public UITextureImage backgroundImage;
    public GameObject opponentPanel;
    public GameObject cardSlotPrefab;
    public Transform[] layoutTransforms = new Transform[0];
    public UIWidget[] layoutWidgets = new UIWidget[0];

    private static PvpInfoManager Cup { get { return PvpInfoManager.GetInstance(); } }
    private static Player Me { get { return PlayerManager.GetInstance().player; } }

    public void SetOpponent(PvpOppInfo value)
    {
        opponent = value;
        LayoutForOpponent();
        Cup.PrepareOpponent(value);
    }

    public void LayoutForOpponent()
    {
        foreach (Transform t in layoutTransforms)
            if (t != null) t.localPosition = t.localPosition - new Vector3(0, LayoutShift, 0);
        foreach (UIWidget w in layoutWidgets)
            if (w != null) w.height = w.height + LayoutShift;
        PlaceRoot();
    }

    // The root's place; its depth stays the panel's.
    private void PlaceRoot()
    {
        if (HasObject) transform.localPosition = new Vector3(RootPlace.x, RootPlace.y, transform.localPosition.z);
    }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        Load(BackgroundPicture, backgroundImage);
        PlaceRoot();
    }

    // Nothing to fill asks the resource manager nothing.
    public static void Load(string picture, UITextureImage target)
    {
        if (target == null) return;
        ResourcesManager r = ResourcesManager.get_Instance();
        if (r != null) r.LoadBundle(picture, target);
    }

    public static string Text(string key) { return TextTableManager.GetInstance().GetText(key); }

    // The first team's power; 0 before the player has a team.
    public static int OwnPower()
    {
        Army first = ArmyManager.GetInstance().FirstArmy();
        return first == null ? 0 : first.GetCombatPower();
    }

    public static string PowerText(int power) { return TextTableManager.GetInstance().GetTextWithOneArg(PowerKey, power); }

    public override void OnBegin()
    {
        PvpInfoManager cup = Cup;
        cup.StartStage();
        // The player's own power, said as his beside the opponent's.
        SetText(ownPowerLabel, TextTableManager.GetInstance().GetTextWithOneArg(PvpCupOpponentsWindow.OwnPowerKey, OwnPower()));
        // The opponent's fields stand only once an opponent fills them: with
        // none the screen shows no level caption or VIP badge of nobody's.
        if (opponentPanel != null) opponentPanel.SetActive(opponent != null);
        if (opponent != null)
        {
            SetText(nameLabel, opponent.name);
            SetText(teamCaption, TextTableManager.GetInstance().GetTextWithOneArg(PvpOpponentInfoView.TeamCaptionKey, opponent.name));
            SetText(levelLabel, LevelExpSampleManager.GetInstance().GetLevelForExpFrom(Player.PlayerCurve, opponent.value4, 0).ToString());
            SetText(powerLabel, PowerText(opponent.value7));
            Load(PlayerManager.GetInstance().GetIndexedText(opponent.value5), headImage);
            ShowTitle(opponent.value10);
            ShowVip(opponent.value8);
            ShowLeaderCard(opponent.value9);
            BuildFormationSlots(opponent);
        }
        RefreshPoints();
        StartCountdown();
        OnCountdownTick();
        GuideManager guide = GuideManager.GetInstance();
        if (guide.IsGuideOver()) guide.FinishSubGuideStep(GuideStep);
        MaskWindow.Unlock();
    }

    private void ShowTitle(int titleId)
    {
        if (titleId == 0) return;
        LevelInfo title = LevelInfoManager.GetInstance().CreateLevelInfo(titleId);
        SetText(opponentTitleLabel, title.GetName());
        if (opponentTitleSprite != null)
        {
            opponentTitleSprite.spriteName = title.GetText1();
            opponentTitleSprite.alpha = 1f;
        }
    }

    private void ShowVip(int level)
    {
        if (vipSprite != null)
        {
            vipSprite.gameObject.SetActive(level > 0);
            if (level > 0) vipSprite.spriteName = VipPrefix + level;
        }
        if (vipLabel != null)
        {
            vipLabel.text = level.ToString();
            vipLabel.gameObject.SetActive(false);
        }
    }

    // The leader's card sample; none for 0 and for a card the table does
    // not have (outside data: the profile shows the empty leader).
    public static CardSample LeaderSample(int sid)
    {
        if (sid == 0) return null;
        try { return CardSampleManager.GetInstance().GetSample(sid); }
        catch (ConfigException) { return null; }
    }

    // A formation card as the profile gives it; none for a card the table
    // does not have.
    public static Card FormationCard(PvpOppInfoEntry e)
    {
        try { return CardManager.GetInstance().CreateCardBySidWithValues(e.sid, e.value3, e.value4); }
        catch (ConfigException)
        {
            Log.Warn("pvp cup: no card " + e.sid + " at formation place " + e.index);
            return null;
        }
    }

    public void ShowLeaderCard(int sid)
    {
        CardSample sample = LeaderSample(sid);
        GameObject frame = leaderPortrait == null || leaderPortrait.transform.parent == null ? null : leaderPortrait.transform.parent.gameObject;
        if (sample != null)
        {
            Load(LeaderBackgroundPicture, leaderBackground);
            Load(PortraitPrefix + sample.pictureId, leaderPortrait);
            SetText(leaderNameLabel, TextTableManager.GetInstance().GetTextWithOneArg(PvpPlayerWindow.LeaderNameKey, sample.name));
            if (frame != null) frame.SetActive(true);
            if (emptyLeaderImage != null) emptyLeaderImage.gameObject.SetActive(false);
            return;
        }
        if (sid != 0) Log.Warn("pvp cup fight: no card " + sid + " for the opponent's leader");
        Load(NoLeaderPicture, emptyLeaderImage);
        if (emptyLeaderImage != null) emptyLeaderImage.gameObject.SetActive(true);
        if (frame != null) frame.SetActive(false);
    }

    // The opponent's cards at their places and the plain frame at every
    // place of the ten that none holds, each named by its place (an entry
    // placed outside the ten, or at a place already taken, is logged and
    // left out).
    public void BuildFormationSlots(PvpOppInfo player) { FillFormationSlots(formationAnchor, cardSlotPrefab, this, player, true); }

    // Fills the anchor with the player's cards at their places and the plain
    // frame at every place of the ten that none holds, each named by its
    // place, once (a window shown again keeps its slots). Slots that take no
    // taps lose their colliders.
    public static void FillFormationSlots(GameObject anchor, GameObject prefab, WindowBase owner, PvpOppInfo player, bool tappable)
    {
        if (anchor == null || prefab == null || player == null || anchor.transform.childCount > 0) return;
        bool[] taken = new bool[Places];
        foreach (PvpOppInfoEntry e in player.entries ?? new PvpOppInfoEntry[0])
        {
            if (e == null) continue;
            if (e.index < 0 || e.index >= Places)
            {
                Log.Warn("pvp cup fight: formation place " + e.index + " lies outside the ten");
                continue;
            }
            if (taken[e.index])
            {
                Log.Warn("pvp cup fight: a second card at formation place " + e.index);
                continue;
            }
            // A card the table lacks shows the plain frame at its place.
            taken[e.index] = true;
            RemoteCardButton remote = AddSlot(anchor, prefab, e.index, tappable).GetComponent<RemoteCardButton>();
            if (remote == null) continue;
            remote.SetOwnerWindow(owner);
            remote.SetOwnerIds(player.uid, e.text, e.index);
            remote.SetCardInfo(e);
        }
        for (int place = 0; place < Places; place++)
        {
            if (taken[place]) continue;
            RemoteCardButton remote = AddSlot(anchor, prefab, place, tappable).GetComponent<RemoteCardButton>();
            if (remote != null) remote.ShowEmptyPlace();
        }
        UIChildLayout layout = anchor.GetComponent<UIChildLayout>();
        if (layout != null) layout.Reposition();
    }

    private static GameObject AddSlot(GameObject anchor, GameObject prefab, int place, bool tappable)
    {
        GameObject slot = UIToolkitUtil.AddChild(anchor, prefab);
        slot.SetActive(true);
        slot.name = GameUtil.FormatNumber(place);
        BoxCollider box = tappable ? null : slot.GetComponent<BoxCollider>();
        if (box != null) box.enabled = false;
        return slot;
    }

    public void RefreshPoints()
    {
        Player me = Me;
        if (pointsBar != null && me != null)
        {
            pointsBar.SetValues(me.resource2, me.resource2Max);
            // The bar opens at its figure; only a later change eases.
            if (!pointsBarShown) pointsBar.ShowAtOnce();
            pointsBarShown = true;
        }
        if (pointsCaption != null && me != null) pointsCaption.text = PointsText(me.resource2, me.resource2Max);
    }

    public const string PointsTextKey = "pvp_cup_points_count";

    // The points held out of the most the bar holds.
    public static string PointsText(int points, int most)
    {
        return TextTableManager.GetInstance().GetTextWithTwoArgs(PointsTextKey, points, most);
    }

    // Minutes (not wrapped into hours) and seconds, each under 10 with its
    // leading zero.
    public static string CountdownText(int seconds)
    {
        return Padded(seconds / 60) + Separator + Padded(seconds % 60);
    }

    private static string Padded(int part) { return (part < 10 ? ZeroPrefix : "") + part; }

    public override void OnCountdownTick()
    {
        if (TickOutlivedWindow()) return;
        int seconds = Cup.GetPhaseSecondsLeft(null);
        countdownText = PhaseCountdownText(seconds);
        if (seconds <= 0) StopCountdown();
        RefreshPhaseLabels(seconds);
    }

    // The countdown while the phase runs, else the phase-over text.
    public static string PhaseCountdownText(int seconds) { return seconds > 0 ? CountdownText(seconds) : Text(PhaseOverKey); }

    public void RefreshPhaseLabels(int seconds)
    {
        ShowPhaseLabels(phaseLabel, runningLabel, endedLabel, countdownCaption, countdownText, seconds);
    }

    // The phase's name (phases 1 to 3; another leaves the label as it is)
    // and the countdown in the running colour after its caption while the
    // phase runs, else the phase-over text in the ended colour with the
    // other three empty. The cup's other screens with a phase countdown
    // show it the same way.
    public static void ShowPhaseLabels(UITextLabel phaseLabel, UITextLabel runningLabel, UITextLabel endedLabel,
                                       UITextLabel countdownCaption, string countdownText, int seconds)
    {
        PvpCupInfo info = Cup.GetCupInfo();
        int phase = info == null ? 0 : info.stageBase;
        if (phase >= 1 && phase <= 3) SetText(phaseLabel, Text(PhaseKeyPrefix + phase));
        if (seconds > 0)
        {
            SetText(countdownCaption, Text(CountdownCaptionKey));
            SetText(runningLabel, RunningColour + countdownText + ColourEnd);
            SetText(endedLabel, "");
        }
        else
        {
            SetText(phaseLabel, "");
            SetText(countdownCaption, "");
            SetText(runningLabel, "");
            SetText(endedLabel, EndedColour + countdownText + ColourEnd);
        }
    }

    private static void SetText(UITextLabel label, string text) { if (label != null) label.text = text ?? ""; }

    public override void ButtonClicked(GameObject button)
    {
        if (!CloseToMainScene(button)) base.ButtonClicked(button);
    }

    public override void ButtonClicked(string buttonName)
    {
        switch (buttonName)
        {
            case TeamName:
                CloseWindow();
                WindowManager.get_Instance().OpenWindowWithCallback<TeamEditWindow>(delegate(TeamEditWindow w) { w.SetMode(TeamEditMode); });
                return;
            case NormalAttackName:
                Attack(PvpInfoManager.NormalAttack, Me.resource2 > 0);
                return;
            case FullAttackName:
                // A full attack needs the bar at exactly three.
                Attack(PvpInfoManager.FullAttack, Me.resource2 == 3);
                return;
        }
        MaskWindow.Unlock();
    }

    // A phase that is over refuses the fight; without the points the
    // points window opens and goes on with the fight once they are there.
    private void Attack(int kind, bool enoughPoints)
    {
        if (Cup.GetPhaseSecondsLeft(null) <= 0)
        {
            MessageWindow.Show(Text(PhaseOverKey));
            return;
        }
        if (enoughPoints)
        {
            ShowLineups(kind);
            return;
        }
        // This screen waits under the points window.
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<PvpUseWindow>(delegate(PvpUseWindow w)
        {
            w.kind = kind;
            w.continuation = delegate { ShowLineups(kind); };
        });
    }

    // Both sides' lineups before the fight, over this screen: their fight
    // starts the attack, their close comes back here.
    public const int LineupMode = 2;

    public void ShowLineups(int kind)
    {
        PvpCupFightWindow self = this;
        ShowLineupsThen(delegate
        {
            if (!self.isDestroyed) self.CloseWindow();
            self.StartFight(kind);
        });
    }

    // The lineups against the cup's current opponent over the screen on
    // top; `fight` runs once their fight has applied the team.
    public static void ShowLineupsThen(Action fight)
    {
        Cup.currentOpponent = Cup.GetCurrentOpponent();
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<BattleLineupWindow>(delegate(BattleLineupWindow w)
        {
            w.onFight = fight;
            w.Init(LineupMode, true, false, 0);
        });
    }

    public void StartFight(int kind) { Cup.StartCupFight(kind, this); }
}
