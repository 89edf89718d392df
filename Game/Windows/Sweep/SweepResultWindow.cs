// The first screen after a sweep: what it did to the player and to the army
// that swept. The player's panel runs its EXP bar from the old to the new
// experience; each card of the army's two rows and its companion run their
// own bars; every level passed shows on its level label. Either close opens
// the sweep's awards.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class SweepResultWindow : WindowBase
{
    public const string CloseName = "close";
    public const string SecondCloseName = "close2";
    public const string LevelPrefix = "Lv.";
    public const string GainPrefix = "EXP+";
    public const string VipPrefix = "vip_";
    public const string ExpSeparator = "/";
    public const string Background = "sweep_result_back";
    public const string LevelUpEffect = "Effect/sweepLevelUp";
    public const int CardBookMode = 13;
    // Where the front row and its holder stand when the back row is empty.
    public static readonly Vector3 LoweredFront = new Vector3(0, 115, 0);
    public static readonly Vector3 LoweredSecond = new Vector3(0, 170, 0);
    // Where the front row stands above a back row: high enough that its
    // first card's name, bar and gain under the bar are clear of the
    // channel's button where it starts, at the middle of the screen's left
    // edge.
    public static readonly Vector3 FrontOverBack = new Vector3(0, 110, 0);
    // Where the back row stands under it: close under the front row's gains,
    // so that its first card, bar and gain end above the channel's button,
    // docked half off the left edge lower down.
    public static readonly Vector3 BackUnderFront = new Vector3(0, 120, 0);

    public UITextLabel nameLabel;
    public UITextLabel secondNameLabel;
    public UITextLabel titleLabel;
    public UIAtlasSprite titleSprite;
    public UITextLabel levelLabel;
    public UITextLabel playerExpLabel;
    public UIAtlasSprite vipSprite;
    public UITextLabel vipLabel;
    public UITextureImage iconTexture;
    public ExpBar playerBar;
    public Transform frontHolder;
    public Transform backHolder;
    public RoleView[] frontViews = new RoleView[0];
    public RoleView[] backViews = new RoleView[0];
    public ExpBar[] frontBars = new ExpBar[0];
    public ExpBar[] backBars = new ExpBar[0];
    // Under the back row: says why a substitute's bar gained nothing.
    public UITextLabel backRowNote;
    public GameObject companionHolder;
    public GameObject companionPlaceholder;
    public UITextLabel companionNameLabel;
    public UITextLabel companionLevelLabel;
    public UITextLabel companionGainLabel;
    public UITextLabel companionExpLabel;
    public UITextureImage companionIcon;
    public ExpBar companionBar;
    [NonSerialized] public Army army;
    [NonSerialized] public AwardRecord result;
    [NonSerialized] public Card companion;
    [NonSerialized] public int shownLevel;
    [NonSerialized] public long levelStartExp, nextLevelExp;
    [NonSerialized] public int companionLevel;
    [NonSerialized] public long companionStartExp, companionNextExp;
    [NonSerialized] public bool filled;
    // The level-ups each bar reported, for the record: the player's, then
    // the cards' by uid.
    [NonSerialized] public readonly List<int> playerLevelUps = new List<int>();
    [NonSerialized] public readonly Dictionary<string, List<int>> cardLevelUps = new Dictionary<string, List<int>>();

    private static LevelExpSampleManager Levels { get { return LevelExpSampleManager.GetInstance(); } }

    public void SetResult(AwardRecord record) { result = record; }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        BackGroundWindow.ChangeTo(Background);
    }

    public override void OnBegin()
    {
        MaskWindow.Unlock();
        if (filled) return;
        filled = true;
        SweepManager sweep = SweepManager.GetInstance();
        army = sweep.GetSweepArmy();
        if (result == null) result = sweep.resultRecord;
        FillPlayer();
        FillCards();
        FillCompanion();
    }

    // The player's title, his level record; none shows neither label nor
    // sprite.
    private void ShowTitle(int id)
    {
        bool has = id != 0;
        if (titleLabel != null) titleLabel.gameObject.SetActive(has);
        if (titleSprite != null) titleSprite.gameObject.SetActive(has);
        if (!has) return;
        LevelInfo title = LevelInfoManager.GetInstance().CreateLevelInfo(id);
        SetText(titleLabel, title.GetName());
        if (titleSprite == null) return;
        titleSprite.spriteName = title.GetPrefixedId();
        titleSprite.MakePixelPerfect();
    }

    private void FillPlayer()
    {
        Player me = PlayerManager.GetInstance().player;
        if (nameLabel != null) nameLabel.text = me.name;
        SetText(secondNameLabel, me.GetPortraitName());
        Card main = StorageManager.GetInstance().GetCard(me.mainCardUid);
        if (iconTexture != null && main != null && ResourcesManager.get_Instance() != null)
            ResourcesManager.get_Instance().LoadBundle(RoleView.IconPrefix + main.GetIconId(), iconTexture);
        ShowTitle(me.levelInfoId);
        if (me.vipLevel < 1)
        {
            if (vipSprite != null) vipSprite.gameObject.SetActive(false);
            if (vipLabel != null) vipLabel.gameObject.SetActive(false);
        }
        else
        {
            if (vipSprite != null)
            {
                vipSprite.spriteName = VipPrefix + me.vipLevel;
                vipSprite.gameObject.SetActive(true);
            }
            if (vipLabel != null)
            {
                vipLabel.text = me.vipLevel.ToString();
                vipLabel.gameObject.SetActive(false);
            }
        }
        LevelChangeInfo change = result == null ? null : result.levelChange;
        if (change != null)
        {
            SetText(levelLabel, LevelPrefix + change.oldLevel);
            shownLevel = change.oldLevel;
            levelStartExp = change.oldLevelStartExp;
            nextLevelExp = change.oldNextLevelExp;
            SetText(playerExpLabel, ExpText(change.oldExp - change.oldLevelStartExp, change.oldNextLevelExp - change.oldLevelStartExp));
            if (playerBar != null)
            {
                playerBar.SetExp(change);
                playerBar.onLevelUpDetail = OnPlayerLevelUp;
            }
            return;
        }
        SetText(levelLabel, LevelPrefix + me.level);
        long into = Levels.GetExpIntoLevel(Player.PlayerCurve, me.exp), span = Levels.GetLevelExpSpan(Player.PlayerCurve, me.exp);
        if (playerBar != null) playerBar.ShowRatio(into, span);
        SetText(playerExpLabel, ExpText(into, span));
    }

    public static string ExpText(long into, long span) { return into + ExpSeparator + span; }

    private static void SetText(UITextLabel label, string text) { if (label != null) label.text = text; }

    // Each level the player's bar passes: the level shown, and the bounds
    // of the level after it.
    public void OnPlayerLevelUp(int level, int tag, bool repeated)
    {
        playerLevelUps.Add(level);
        SetText(levelLabel, LevelPrefix + level);
        if (!repeated && playerBar != null) PlayLevelUpEffect(playerBar.transform);
        shownLevel++;
        levelStartExp = Levels.GetLevelStartExp(Player.PlayerCurve, shownLevel);
        nextLevelExp = Levels.GetNextLevelExp(Player.PlayerCurve, shownLevel);
        SetText(playerExpLabel, levelStartExp + ExpSeparator + nextLevelExp);
    }

    // Whether a row has a card in any place.
    public static bool HasCards(string[] uids)
    {
        if (uids == null) return false;
        foreach (string u in uids) if (Army.IsFilled(u)) return true;
        return false;
    }

    private void FillCards()
    {
        if (army == null) return;
        FillRow(army.mainUids, frontViews, frontBars);
        FillRow(army.substituteUids, backViews, backBars);
        if (backRowNote != null) backRowNote.gameObject.SetActive(AnyUngained(army.substituteUids));
        bool lowered = !HasCards(army.substituteUids);
        if (frontHolder != null) frontHolder.localPosition = lowered ? LoweredFront : FrontOverBack;
        if (backHolder != null) backHolder.localPosition = lowered ? LoweredSecond : BackUnderFront;
    }

    // True when a stored card of the row has an entry in the result that
    // gained no EXP.
    public bool AnyUngained(string[] uids)
    {
        if (uids == null) return false;
        StorageManager storage = StorageManager.GetInstance();
        foreach (string u in uids)
        {
            if (!Army.IsFilled(u) || storage.GetCard(u) == null) continue;
            CardExpAward entry = EntryOf(u);
            if (entry != null && entry.expGain <= 0) return true;
        }
        return false;
    }

    private void FillRow(string[] uids, RoleView[] views, ExpBar[] bars)
    {
        StorageManager storage = StorageManager.GetInstance();
        for (int i = 0; i < views.Length; i++)
        {
            RoleView view = views[i];
            if (view == null) continue;
            string uid = uids != null && i < uids.Length ? uids[i] : null;
            Card card = Army.IsFilled(uid) ? storage.GetCard(uid) : null;
            ExpBar bar = i < bars.Length ? bars[i] : null;
            // A place without a stored card stays hidden, its bar untouched.
            view.gameObject.SetActive(card != null);
            if (bar != null) bar.gameObject.SetActive(card != null);
            if (card == null) continue;
            string shownUid = card.uid;
            view.Init(card, this, delegate { CardBookWindow.ShowCard(shownUid, CardBookMode, null); });
            CardExpAward entry = EntryOf(card.uid);
            if (entry != null && entry.progress != null && bar != null)
            {
                if (view.sampleValueLabel != null)
                {
                    view.sampleValueLabel.gameObject.SetActive(true);
                    view.sampleValueLabel.text = GainPrefix + entry.expGain;
                }
                bar.SetExp(entry.progress);
                bar.levelUpTag = i;
                RoleView shownView = view;
                bar.onLevelUpDetail = delegate(int level, int tag, bool repeated) { OnCardLevelUp(shownView, shownUid, level, repeated); };
            }
            else if (bar != null)
                bar.ShowRatio(Levels.GetExpIntoLevel(card.GetExpType(), card.GetExp()), Levels.GetLevelExpSpan(card.GetExpType(), card.GetExp()));
        }
    }

    // A bar's first level passed plays the level-up flash over its card;
    // the levels after it only count on the label.
    private void OnCardLevelUp(RoleView view, string uid, int level, bool repeated)
    {
        if (!repeated && view != null) PlayLevelUpEffect(view.transform);
        List<int> ups;
        if (!cardLevelUps.TryGetValue(uid, out ups)) cardLevelUps[uid] = ups = new List<int>();
        ups.Add(level);
        if (view != null && view.levelLabel != null) view.levelLabel.text = LevelPrefix + level;
    }

    // The level-up flashes played, for the record.
    [NonSerialized] public int levelUpEffects;

    private void PlayLevelUpEffect(Transform at)
    {
        if (!HasObject || at == null) return;
        if (EffectManager.GetInstance().PlayUiEffect(at, LevelUpEffect, null) != null) levelUpEffects++;
    }

    public CardExpAward EntryOf(string uid)
    {
        if (result == null) return null;
        foreach (CardExpAward e in result.cardExps) if (e != null && e.cardUid == uid) return e;
        return null;
    }

    private void FillCompanion()
    {
        companion = army == null || !Army.IsFilled(army.beastUid) ? null : StorageManager.GetInstance().GetBeast(army.beastUid);
        if (companionHolder != null) companionHolder.SetActive(companion != null);
        if (companionPlaceholder != null) companionPlaceholder.SetActive(companion == null);
        if (companion == null) return;
        if (companionIcon != null && ResourcesManager.get_Instance() != null)
            ResourcesManager.get_Instance().LoadBundle(RoleView.IconPrefixBeside(companionNameLabel) + companion.GetIconId(), companionIcon);
        SetText(companionNameLabel, companion.GetName());
        SetText(companionLevelLabel, LevelPrefix + companion.GetLevel());
        CardExpAward entry = EntryOf(companion.uid);
        if (entry == null || entry.progress == null) return;
        LevelChangeInfo change = entry.progress;
        SetText(companionGainLabel, GainPrefix + entry.expGain);
        SetText(companionExpLabel, ExpText(change.oldExp - change.oldLevelStartExp, change.oldNextLevelExp - change.oldLevelStartExp));
        companionLevel = change.oldLevel;
        companionStartExp = change.oldLevelStartExp;
        companionNextExp = change.oldNextLevelExp;
        if (companionBar != null)
        {
            companionBar.SetExp(change);
            companionBar.onLevelUpDetail = OnCompanionLevelUp;
        }
    }

    public void OnCompanionLevelUp(int level, int tag, bool repeated)
    {
        SetText(companionLevelLabel, LevelPrefix + level);
        if (!repeated && companionBar != null) PlayLevelUpEffect(companionBar.transform);
        companionLevel++;
        int curve = companion == null ? LevelExpSampleManager.BeastCurve : companion.GetExpType();
        companionStartExp = Levels.GetLevelStartExp(curve, companionLevel);
        companionNextExp = Levels.GetNextLevelExp(curve, companionLevel);
        SetText(companionExpLabel, companionStartExp + ExpSeparator + companionNextExp);
    }

    // Either close: the awards, which lead on to the menu once collected
    // or closed.
    public override void ButtonClicked(string name)
    {
        if (name != CloseName && name != SecondCloseName)
        {
            MaskWindow.Unlock();
            return;
        }
        AwardRecord record = result;
        // A sweep the cup came into shows its awards with the cup's points
        // and time, and the way back into the cup.
        if (PvpInfoManager.GetInstance().GetRemainingSeconds() > 0)
        {
            SweepManager.GetInstance().awardRecord = record;
            WindowManager.get_Instance().OpenWindow<CupSweepAwardWindow>();
            return;
        }
        WindowManager.get_Instance().OpenWindowWithCallback<SweepAwardWindow>(delegate(SweepAwardWindow w)
        {
            w.SetAward(record);
            w.onClosedCallbacks.Add(OnAwardWindowClosed);
        });
    }

    public static void OnAwardWindowClosed() { WindowManager.get_Instance().OpenMainWindow(); }
}
