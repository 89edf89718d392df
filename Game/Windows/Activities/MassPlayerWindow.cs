// One player of the arena's auditions as the local player sees him before a
// challenge: name, head, level with its experience bar, VIP mark, score and
// group, power, the leader card and the ten places of his team (an empty
// quality-0 frame where no card stands). The auditions open it with the
// player's arena record and their challenge; the action button closes the
// window and runs that challenge.
using System;
using NuvraEngine;

public class MassPlayerWindow : WindowBase
{
    public const string CloseName = "close";
    public const string SecondCloseName = "close2";
    public const string ActionName = "action";
    public const string ScoreKey = "mass_player_score";
    // The level and power under the name, each with its caption.
    public const string LevelKey = "mass_player_level";
    public const string PowerKey = "mass_player_power";
    public const string ScoreSeparator = ": ";
    public const string GroupKey = ArenaAuditionsWindow.GroupKey;
    // A player who has not entered this season's auditions stands in no
    // group and at no place in one.
    public const string NotEnteredKey = "mass_player_not_entered";
    // The leader card's name says what the card is to the team.
    public const string LeaderKey = "mass_player_leader";
    public const string ExpFigureKey = "arena_audition_exp";
    public const string AuditionsActionKey = "mass_player_action_auditions";
    public const string RoundActionKey = "mass_player_action_round";
    public const string OtherActionKey = "mass_player_action_other";
    public const string BackgroundPicture = "background/bg_pvp_cup";
    public const string VipPrefix = PvpCupFightWindow.VipPrefix;
    public const string NoSlotMessage = "arena player: the card slot could not be made";
    public const int Places = PvpCupFightWindow.Places;
    public const int ActionShift = 140;
    // The team's cards at their full size: two rows of five fill the grid's
    // clip, their levels and names as large as everywhere else.
    public const float CardScale = 1f;
    public static readonly Vector3 RootPlace = new Vector3(0, 70, 0);

    [NonSerialized] public PvpOppInfo record;
    [NonSerialized] public Action actionCallback;
    [NonSerialized] public bool extended;

    public UITextLabel nameLabel;
    public UITextLabel scoreLabel;
    public UITextLabel groupLabel;
    public UITextLabel levelLabel;
    public UITextLabel powerLabel;
    public UITextureImage headImage;
    public ProgressBarBase expBar;
    public UITextLabel expLabel;
    public UIAtlasSprite vipSprite;
    public UITextLabel vipLabel;
    public GameObject actionButton;
    public UITextLabel actionLabel;
    public UITextureImage leaderPicture;
    public UITextLabel leaderNameLabel;
    public UITextureImage defaultPicture;
    public UITextureImage background;
    public GameObject memberGrid;
    public GameObject cardPrefab;
    public Transform lowerPart;
    public UIWidget[] frames = new UIWidget[0];
    public Transform contentRoot;

    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }

    public void Init(PvpOppInfo record, Action actionCallback)
    {
        this.record = record;
        this.actionCallback = actionCallback;
        ExtendForAction();
    }

    // Room for the action button under the team, made once however often
    // the window is given a player.
    public void ExtendForAction()
    {
        if (!extended)
        {
            extended = true;
            Vector3 down = new Vector3(0, ActionShift, 0);
            if (lowerPart != null) lowerPart.localPosition = lowerPart.localPosition - down;
            foreach (UIWidget w in frames)
                if (w != null) w.height = w.height + ActionShift;
            if (actionButton != null) actionButton.transform.localPosition = actionButton.transform.localPosition - down;
        }
        PlaceRoot();
    }

    private void PlaceRoot()
    {
        if (contentRoot != null) contentRoot.localPosition = RootPlace;
    }

    public override void PlayOpenSound()
    {
        if (cardPrefab != null)
        {
            BoxCollider collider = cardPrefab.GetComponent<BoxCollider>();
            if (collider != null) collider.enabled = true;
        }
        PvpCupFightWindow.Load(BackgroundPicture, background);
        PlaceRoot();
    }

    public override void OnBegin()
    {
        if (shownAgain)
        {
            MaskWindow.Unlock();
            return;
        }
        // The action button says what it does by the arena's phase, with a
        // player given or not.
        SetText(actionLabel, Texts.GetText(ActionKey(ArenaManager.GetInstance().state)));
        if (record == null)
        {
            // No player: his bar shows nothing filled, not the meter's own
            // full default.
            if (expBar != null) expBar.Reset();
            ShowLeaderCard();
            MaskWindow.Unlock();
            return;
        }
        SetText(nameLabel, record.name);
        SetText(scoreLabel, Texts.GetText(ScoreKey) + ScoreSeparator + Score(record));
        SetText(groupLabel, GroupText(record));
        PvpCupFightWindow.Load(PlayerManager.GetInstance().GetIndexedText(record.value5), headImage);
        LevelExpSampleManager levels = LevelExpSampleManager.GetInstance();
        int level = levels.GetLevelForExpFrom(Player.PlayerCurve, record.value4, 0);
        SetText(levelLabel, Texts.GetTextWithOneArg(LevelKey, level));
        SetText(powerLabel, Texts.GetTextWithOneArg(PowerKey, record.value7));
        long into = level == 0 ? record.value4 : levels.GetExpIntoLevel(Player.PlayerCurve, record.value4);
        long span = level == 0 ? 0 : levels.GetLevelExpSpan(Player.PlayerCurve, record.value4);
        if (expBar != null)
        {
            expBar.SetValues(into, span);
            expBar.ShowAtOnce();
        }
        // The bar's figure beside it; a level-0 player's bar has no span.
        if (expLabel != null)
            expLabel.text = span > 0 ? Texts.GetText(ExpFigureKey).Replace("%1", into.ToString()).Replace("%2", span.ToString()) : into.ToString();
        ShowVip(record.value8);
        FillTeam();
        ShowLeaderCard();
        MaskWindow.Unlock();
    }

    // The arena's three numbers of the record: the player's score, his
    // group and his place in it.
    public static int Score(PvpOppInfo r) { return r.arenaValue1; }
    public static int Group(PvpOppInfo r) { return r.arenaValue2; }
    public static int SecondGroupValue(PvpOppInfo r) { return r.arenaValue3; }

    // The group line: the group and the place in it, or, for a player the
    // server names at no place (he has not entered), that he has not.
    public static string GroupText(PvpOppInfo r)
    {
        if (SecondGroupValue(r) < 1) return Texts.GetText(NotEnteredKey);
        return Texts.GetTextWithTwoArgs(GroupKey, ArenaRankWindow.GroupName(Group(r)), SecondGroupValue(r));
    }

    public static string ActionKey(int phase)
    {
        if (phase == 3) return RoundActionKey;
        return phase == 1 ? AuditionsActionKey : OtherActionKey;
    }

    private void ShowVip(int vip)
    {
        bool shown = vip > 0;
        if (vipSprite != null)
        {
            if (shown) vipSprite.spriteName = VipPrefix + vip;
            vipSprite.gameObject.SetActive(shown);
        }
        if (vipLabel != null)
        {
            if (shown) vipLabel.text = vip.ToString();
            vipLabel.gameObject.SetActive(false);
        }
    }

    // Whether a member stands at the place, the members read in list order.
    public static bool HasMemberAt(PvpOppInfoEntry[] members, int place)
    {
        if (members == null) return false;
        foreach (PvpOppInfoEntry e in members)
            if (e != null && e.index == place) return true;
        return false;
    }

    // The team's cards once: a slot per member in list order (one outside
    // the ten places too), then an empty frame at each free place, the grid
    // ordering its children by their place names.
    public void FillTeam()
    {
        if (memberGrid == null || cardPrefab == null || memberGrid.transform.childCount > 0) return;
        PvpOppInfoEntry[] members = record.entries ?? new PvpOppInfoEntry[0];
        foreach (PvpOppInfoEntry e in members)
        {
            if (e == null) continue;
            Card card = PvpCupFightWindow.FormationCard(e);
            if (card == null) continue;
            GameObject slot = AddSlot(e.index);
            if (slot == null)
            {
                Log.Warn(NoSlotMessage);
                return;
            }
            RoleView role = slot.GetComponent<RoleView>();
            if (role == null) continue;
            card.uid = e.text;
            card.SetExp(e.value);
            role.Init(card, this, OnCardClicked);
            role.viewedOwnerId = record.uid;
            role.viewedCardUid = e.text;
        }
        for (int place = 0; place < Places; place++)
        {
            if (HasMemberAt(members, place)) continue;
            GameObject slot = AddSlot(place);
            if (slot == null)
            {
                Log.Warn(NoSlotMessage);
                return;
            }
            RoleView role = slot.GetComponent<RoleView>();
            if (role != null) role.ShowCardBack();
            PvpCupFightWindow.Load(RoleView.FramePrefix + QualityManager.GetQualityCardSprite(0), role == null ? null : role.iconTexture);
        }
        UIChildLayout layout = memberGrid.GetComponent<UIChildLayout>();
        if (layout != null) layout.Reposition();
    }

    private GameObject AddSlot(int place)
    {
        GameObject slot = UIToolkitUtil.AddChild(memberGrid, cardPrefab);
        if (slot == null) return null;
        slot.SetActive(true);
        slot.transform.localScale = new Vector3(CardScale, CardScale, CardScale);
        slot.name = GameUtil.FormatNumber(place);
        return slot;
    }

    // A card of the team in the card book, over this window.
    public void OnCardClicked(RoleView view)
    {
        if (record == null || view == null || view.card == null || string.IsNullOrEmpty(view.card.uid))
        {
            MaskWindow.Unlock();
            return;
        }
        PlayCloseAnimation();
        PortRegistry.get_Instance().GetPort<CardViewPort>().AccessFromWindow(record.uid, view.card.uid, null, this);
    }

    public void ShowLeaderCard()
    {
        CardSample sample = record == null ? null : PvpCupFightWindow.LeaderSample(record.value9);
        if (sample != null)
        {
            PvpCupFightWindow.Load(PvpCupFightWindow.PortraitPrefix + sample.pictureId, leaderPicture);
            if (leaderPicture != null) leaderPicture.gameObject.SetActive(true);
            SetText(leaderNameLabel, Texts.GetTextWithOneArg(LeaderKey, sample.name));
            if (leaderNameLabel != null) leaderNameLabel.gameObject.SetActive(true);
            if (defaultPicture != null) defaultPicture.gameObject.SetActive(false);
            return;
        }
        if (record != null && record.value9 != 0) Log.Warn("arena player: no card " + record.value9 + " for the leader");
        PvpCupFightWindow.Load(PvpCupFightWindow.NoLeaderPicture, defaultPicture);
        if (defaultPicture != null) defaultPicture.gameObject.SetActive(true);
        if (leaderPicture != null) leaderPicture.gameObject.SetActive(false);
        if (leaderNameLabel != null) leaderNameLabel.gameObject.SetActive(false);
    }

    public override void ButtonClicked(string buttonName)
    {
        switch (buttonName)
        {
            case CloseName:
            case SecondCloseName:
                CloseWindow();
                return;
            case ActionName:
                Action then = actionCallback;
                CloseWindow();
                if (then != null) then();
                return;
            default:
                // The tap locked the screen; nothing else frees it.
                MaskWindow.Unlock();
                return;
        }
    }

    private static void SetText(UITextLabel label, string text) { if (label != null) label.text = text; }
}
