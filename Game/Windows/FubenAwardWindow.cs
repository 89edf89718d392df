// The instance result screen after a won fight (and the mission's own
// award parts on the map): the level line with its experience bar, the
// three amounts gained, the items of the award in one row and the extra
// awards in a second, and the close that leads on. The screen is revealed
// piece by piece (FubenAwardWindow.Reveal.cs); on the hero road its panel
// plays instead. Closing frees the input and asks the chain that opened it
// for the next piece; a window opened for one part alone runs its own
// close handler instead. Gained equipment that a team card can wear is
// offered to be put on first.
using System;
using System.Collections.Generic;
using NuvraEngine;

public partial class FubenAwardWindow : WindowBase
{
    public const string CloseName = "close";
    public const string ContinueName = "continue";
    public const string ContinueLine = "fuben award: on to the main scene";
    public const string TitleKey = "fuben_award_title";
    public const string LevelKey = "fuben_award_level";
    public const string IconNamePrefix = "award_";
    // The part of the award reply shown in the extra row instead of the
    // main one.
    public const string FirstExtraKind = "extra";
    // A special battle's own prizes, shown in the extra row too.
    public const string SecondExtraKind = "special_extra";
    // Over a special battle's second form of money the caption names it.
    public const string HonourCaptionKey = "fuben_award_honour";
    // Said where the icon rows stand when the award holds no item at all.
    public const string NoItemKey = "fuben_award_no_item";
    public const string SpecialLine = "fuben award: a special battle";
    public const string MarkedIconA = "icon/award_mark_a";
    public const string MarkedIconB = "icon/award_mark_b";
    public const string AltMoneySprite = "icon_honor";
    // The window's own picture behind the result, and the battle's picture
    // over it: P0 to P3 by the mission's picture index.
    public const string BackPicture = "Textures/fuben_award_back";
    public const string BattlePicturePrefix = "Textures/fuben_award_bg_";
    public const string BackgroundLine = "fuben award: battle background ";
    // The tutorial's early battles show the first picture whatever their
    // mission names.
    public const int TutorialPictureStep = 50001000;
    public const float IconSpacing = 107f;
    public static readonly Vector3 IconScale = new Vector3(0.85f, 0.85f, 1f);
    // Item kinds of MakeIcon.
    public const int PropIcon = 0, EquipIcon = 1, CardIcon = 2;
    // The award's counters that hold the second forms.
    public const int AltMoneyCounter = 3, AltExpCounter = 4;

    public UITextLabel titleLabel;
    public UITextureImage backgroundTexture;
    public UITextureImage sceneBackground;
    public GameObject backgroundRoot;
    public GameObject titleObject;
    public GameObject levelPanel;
    public UITextLabel levelLabel;
    public ExpBar expBar;
    public GameObject cardEffectPrefab;
    public GameObject markPrefabA;
    public GameObject markPrefabB;
    public GameObject gainPanel;
    public GameObject gainEffectParentA;
    public UITextLabel gainLabelA;
    public GameObject gainEffectParentB;
    public UITextLabel gainLabelB;
    public UIAtlasSprite gainIconB;
    public UITextLabel gainCaptionB;
    public GameObject gainEffectParentC;
    // Where the gained experience and money are counted up, above the frame.
    public GameObject expGainAnchor;
    public GameObject moneyGainAnchor;
    public UITextLabel gainLabelC;
    public GameObject heroRoadPanelPrefab;
    public GameObject heroRoadPanelParent;
    [NonSerialized] public HeroRoadAwardPanel heroRoadPanel;
    public GameObject effectHolder;
    [NonSerialized] public GameObject openingEffect;
    public GameObject awardPanel;
    public GameObject awardRow;
    public GameObject extraPanel;
    public GameObject extraRow;
    public GameObject awardMoreHint;
    public GameObject extraMoreHint;
    public UITextLabel noItemLine;
    public GameObject buttonPanel;
    // Leaves the battle for the main scene at once; only over a battle.
    public GameObject continueButton;
    public GameObject iconPrefab;
    public GameObject cardEffectParent;

    [NonSerialized] public List<GameObject> awardIcons = new List<GameObject>();
    [NonSerialized] public List<GameObject> extraIcons = new List<GameObject>();
    [NonSerialized] public List<GameObject> extraShownIcons = new List<GameObject>();
    [NonSerialized] public List<GameObject> extraMarks = new List<GameObject>();
    [NonSerialized] public AwardRecord[] parts = new AwardRecord[0];
    // The main parts added up; null when the reply had none.
    [NonSerialized] public AwardRecord merged;
    // A: experience, B: money, C: gems; A' and B' the second forms a
    // special battle pays in their place (its experience, and honour for
    // money), the award's fourth and fifth counters.
    [NonSerialized] public int gainA, gainC, gainB, gainAAlt, gainBAlt;
    [NonSerialized] public bool heroRoadMode;

    [NonSerialized] public AwardPopupChain chain;
    [NonSerialized] public Action closed;
    [NonSerialized] public bool closing;
    // What opens the put-on offer; the window manager unless a test sets it.
    [NonSerialized] public Action<List<Equip>, Action> offerGearUp;
    // After a won hero road stage the hero road's panel plays over the
    // awards, a tap a step, and its close closes the window.
    public const string HeroRoadTapName = "heroRoadTap";

    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }

    public bool IsMainPart(AwardRecord p)
    {
        return p != null && p.tag != FirstExtraKind && p.tag != SecondExtraKind;
    }

    public AwardRecord GetEntry(string key)
    {
        foreach (AwardRecord p in parts)
            if (p != null && p.tag == key) return p;
        return null;
    }

    public void Init(AwardRecord[] entries)
    {
        parts = entries ?? new AwardRecord[0];
        awardIcons = new List<GameObject>();
        extraIcons = new List<GameObject>();
        if (titleLabel != null) titleLabel.text = Texts.GetText(TitleKey);

        AwardRecord firstExtra = GetEntry(FirstExtraKind);
        if (firstExtra != null) AddIcons(extraIcons, firstExtra);
        if (BattleSceneController.IsSpecialBattle())
        {
            // A special battle shows the first picture, and its own prizes
            // after the extra ones.
            Log.Debug(SpecialLine);
            ShowBattlePicture(0);
            AwardRecord secondExtra = GetEntry(SecondExtraKind);
            if (secondExtra != null) AddIcons(extraIcons, secondExtra);
        }
        else if (HeroRoadManager.GetInstance().GetCurrentRoad() == null)
        {
            Mission current = MissionManager.GetInstance().GetCurrentMission();
            ShowBattlePicture(PictureOf(current == null ? 0 : current.backgroundNumber));
            if (GuideManager.GetInstance().IsBeforeStep(TutorialPictureStep)) ShowBattlePicture(0);
        }

        List<AwardRecord> main = new List<AwardRecord>();
        foreach (AwardRecord p in parts)
            if (IsMainPart(p)) main.Add(p);
        merged = Merge(main);
        gainA = gainB = gainC = gainAAlt = gainBAlt = 0;
        if (merged != null)
        {
            gainB = Math.Max(merged.moneyGain, 0);
            gainA = Math.Max(merged.expGain, 0);
            gainAAlt = Math.Max(merged.counters[AltExpCounter], 0);
            gainBAlt = Math.Max(merged.counters[AltMoneyCounter], 0);
            if (gainBAlt > 0 && gainIconB != null) gainIconB.spriteName = AltMoneySprite;
            if (gainBAlt > 0 && gainCaptionB != null) gainCaptionB.text = Texts.GetText(HonourCaptionKey);
            gainC = Math.Max(merged.currency2Gain, 0);
            AddIcons(awardIcons, merged);
        }
        SortIcons(awardIcons);
        for (int i = 0; i < awardIcons.Count; i++) Place(awardIcons[i], awardRow, i);
        BuildExtraRow();
        ShowLevelLine();
        foreach (UITextLabel l in new[] { gainLabelA, gainLabelB, gainLabelC })
            if (l != null) l.text = "0";
        if (continueButton != null) continueButton.SetActive(BattleSceneController.get_Instance() != null);
        if (HeroRoadManager.GetInstance().GetCurrentRoad() != null) ShowHeroRoadPanel();
    }

    // The parts' lists and gains added up, a missing part counting as
    // nothing; null without a part. A part without a level change leaves
    // the one seen before it.
    public static AwardRecord Merge(List<AwardRecord> list)
    {
        AwardRecord sum = null;
        foreach (AwardRecord p in list)
        {
            if (p == null) continue;
            if (sum == null) sum = new AwardRecord { moneyGain = 0, currency2Gain = 0, expGain = 0 };
            sum.moneyGain += Math.Max(0, p.moneyGain);
            sum.currency2Gain += Math.Max(0, p.currency2Gain);
            sum.expGain += Math.Max(0, p.expGain);
            for (int i = 0; i < sum.counters.Length; i++) sum.counters[i] += Math.Max(0, p.counters[i]);
            sum.props.AddRange(p.props);
            sum.equips.AddRange(p.equips);
            sum.cards.AddRange(p.cards);
            sum.starSouls.AddRange(p.starSouls);
            if (p.levelChange != null) sum.levelChange = p.levelChange;
        }
        return sum;
    }

    // The items of a part, one icon a sample: the props' counts added up,
    // the highest sample first; then equipment, cards and star souls, a
    // piece each, in the order their samples first come.
    public void AddIcons(List<GameObject> list, AwardRecord entry)
    {
        foreach (KeyValuePair<int, int> prop in PropTotals(entry))
            Add(list, MakeIcon(prop.Key, prop.Value, PropIcon));
        foreach (KeyValuePair<int, int> e in PieceTotals(entry.equips.ConvertAll(x => x.sid)))
            Add(list, MakeIcon(e.Key, e.Value, EquipIcon));
        foreach (KeyValuePair<int, int> c in PieceTotals(entry.cards.ConvertAll(x => x.sid)))
            Add(list, MakeIcon(c.Key, c.Value, CardIcon));
        foreach (KeyValuePair<int, int> s in PieceTotals(entry.starSouls.ConvertAll(x => x.sid)))
            Add(list, MakeStarSoulIcon(s.Key));
    }

    private void Add(List<GameObject> list, GameObject icon)
    {
        if (icon == null) return;
        icon.name = IconNamePrefix + GameUtil.FormatNumber(awardIcons.Count + extraIcons.Count + list.Count + 1);
        GoodsIconButton b = icon.GetComponent<GoodsIconButton>();
        if (b != null && b.nameLabel != null) b.nameLabel.text = NameUnder(b);
        list.Add(icon);
    }

    // What an icon of the rows shows under its picture, beside the count on
    // its plate: the thing's name, so that a count never stands alone. A
    // card's plate names it already; a sample the tables lack has no name.
    public static string NameUnder(GoodsIconButton b)
    {
        if (b.card != null) return "";
        if (b.prop != null) { PropSample s = b.prop.GetSample(); return s == null ? "" : s.name ?? ""; }
        if (b.equip != null) { EquipSample s = b.equip.GetSample(); return s == null ? "" : s.name ?? ""; }
        if (b.starSoul != null) { StarSoulSample s = b.starSoul.GetSample(); return s == null ? "" : s.name ?? ""; }
        return "";
    }

    public static List<KeyValuePair<int, int>> PropTotals(AwardRecord entry)
    {
        Dictionary<int, int> totals = new Dictionary<int, int>();
        List<int> sids = new List<int>();
        foreach (PropAward p in entry.props)
        {
            if (p == null) continue;
            if (!totals.ContainsKey(p.sid)) { totals[p.sid] = 0; sids.Add(p.sid); }
            totals[p.sid] += p.count;
        }
        sids.Sort((a, b) => b.CompareTo(a));
        return sids.ConvertAll(s => new KeyValuePair<int, int>(s, totals[s]));
    }

    public static List<KeyValuePair<int, int>> PieceTotals(List<int> sids)
    {
        List<KeyValuePair<int, int>> totals = new List<KeyValuePair<int, int>>();
        foreach (int sid in sids)
        {
            int at = totals.FindIndex(t => t.Key == sid);
            if (at < 0) totals.Add(new KeyValuePair<int, int>(sid, 1));
            else totals[at] = new KeyValuePair<int, int>(sid, totals[at].Value + 1);
        }
        return totals;
    }

    // The best first: quality from high to low, then star souls, equipment,
    // cards and props. A stable sort, so equal icons keep their order.
    public static void SortIcons(List<GameObject> icons)
    {
        if (icons.Count < 2) return;
        GoodsIconOrder order = new GoodsIconOrder();
        List<KeyValuePair<int, GameObject>> keyed = new List<KeyValuePair<int, GameObject>>();
        for (int i = 0; i < icons.Count; i++) keyed.Add(new KeyValuePair<int, GameObject>(i, icons[i]));
        keyed.Sort((a, b) =>
        {
            int c = order.Compare(a.Value, b.Value);
            return c != 0 ? c : a.Key.CompareTo(b.Key);
        });
        for (int i = 0; i < icons.Count; i++) icons[i] = keyed[i].Value;
    }

    private static void Place(GameObject icon, GameObject row, int i)
    {
        if (icon == null) return;
        if (row != null) icon.transform.parent = row.transform;
        icon.transform.localPosition = new Vector3(IconSpacing * i, 0f, 0f);
        icon.transform.localScale = IconScale;
    }

    // Icon j of the extra row shows first as a marked copy while it is
    // among the mission's marked awards (k1 of the first kind, then k2 of
    // the second), else as itself; the copies give way to the icons once
    // the row has shown.
    public static int MarkKindOf(int j, int k1, int k2)
    {
        if (j < k1) return 1;
        if (j < k1 + k2) return 2;
        return 0;
    }

    private void BuildExtraRow()
    {
        int k1 = 0, k2 = 0;
        Mission mission = MissionManager.GetInstance().GetCurrentMission();
        if (mission != null)
        {
            k1 = Math.Max(0, mission.markedAwards[0]);
            k2 = Math.Max(0, mission.markedAwards[1]);
        }
        extraShownIcons = new List<GameObject>();
        extraMarks = new List<GameObject>();
        for (int j = 0; j < extraIcons.Count; j++)
        {
            GameObject icon = extraIcons[j];
            Place(icon, extraRow, j);
            icon.SetActive(false);
            int kind = MarkKindOf(j, k1, k2);
            if (kind == 0)
            {
                extraShownIcons.Add(icon);
                continue;
            }
            GameObject copy = (GameObject)NuvraEngine.Object.Instantiate(icon);
            Place(copy, extraRow, j);
            copy.SetActive(false);
            GoodsIconButton button = copy.GetComponent<GoodsIconButton>();
            if (button != null)
            {
                button.SetOwnerWindow(this);
                button.SetIcon(kind == 1 ? MarkedIconA : MarkedIconB, 0);
                button.SetMarkVisible(false);
            }
            GameObject markPrefab = kind == 1 ? markPrefabA : markPrefabB;
            GameObject mark = null;
            if (markPrefab != null)
            {
                Transform anchor = copy.transform.Find(GoodsIconButton.EffectRootName);
                mark = UIToolkitUtil.AddChild(anchor != null ? anchor.gameObject : copy, markPrefab);
                mark.SetActive(false);
            }
            extraShownIcons.Add(copy);
            if (mark != null) extraMarks.Add(mark);
        }
    }

    // The merged part's level change when it has one, else the player's
    // own level and experience.
    private void ShowLevelLine()
    {
        LevelChangeInfo change = merged == null ? null : merged.levelChange;
        if (change != null)
        {
            ShowLevel(change.oldLevel, BarRatio(change.oldExp, change.oldLevelStartExp, change.oldNextLevelExp));
            return;
        }
        Player player = PlayerManager.GetInstance().player;
        if (player == null) return;
        // A new player's sixth level is a step the game reports.
        if (player.level == 6) GameController.ReportGameStep(25);
        ShowLevel(player.level, PlayerBarRatio(player.exp));
    }

    // The player's experience within the level; a curve the tables lack
    // (or that ends below the experience) leaves the bar empty.
    private static float PlayerBarRatio(long exp)
    {
        LevelExpSampleManager curve = LevelExpSampleManager.GetInstance();
        try
        {
            return BarRatio(curve.GetExpIntoLevel(Player.PlayerCurve, exp), 0, curve.GetLevelExpSpan(Player.PlayerCurve, exp));
        }
        catch (Exception e)
        {
            Log.Warn("fuben award: no level curve for the player's experience " + exp + ": " + e.Message);
            return 0f;
        }
    }

    private void ShowLevel(int level, float ratio)
    {
        if (levelLabel != null) levelLabel.text = Texts.GetTextWithOneArg(LevelKey, level);
        if (expBar == null) return;
        expBar.isAnimating = false;
        if (expBar.slider != null) expBar.slider.value = ratio;
        if (expBar.fillImage != null) expBar.fillImage.fillAmount = ratio;
    }

    // An empty bar where a level's start and end are the same.
    public static float BarRatio(long exp, long start, long end)
    {
        if (end == start) return 0f;
        return Math.Max(0f, Math.Min(1f, (float)(exp - start) / (end - start)));
    }

    private GameObject NewIcon()
    {
        if (iconPrefab == null) return null;
        GameObject made = (GameObject)NuvraEngine.Object.Instantiate(iconPrefab);
        made.transform.localScale = IconScale;
        made.SetActive(true);
        GoodsIconButton b = made.GetComponent<GoodsIconButton>();
        if (b != null)
        {
            b.SetOwnerWindow(this);
            b.TryMarkReady();
        }
        return made;
    }

    public GameObject MakeIcon(int sid, int count, int kind)
    {
        GameObject made = NewIcon();
        GoodsIconButton b = made == null ? null : made.GetComponent<GoodsIconButton>();
        if (b == null) return made;
        switch (kind)
        {
            case PropIcon:
                b.SetProp(PropManager.GetInstance().CreatePropBySidCount(sid, count));
                break;
            case EquipIcon:
                b.SetEquip(EquipManager.CreateEquipBySid(sid), count);
                break;
            case CardIcon:
            {
                Card card = CardManager.GetInstance().CreateCardBySid(sid);
                b.SetCard(card, count);
                FubenAwardWindow self = this;
                b.clickAction = delegate
                {
                    self.PlayCloseAnimation();
                    CardBookWindow.ShowCard(card, GoodsIconButton.CardBookCardMode, delegate { self.ShowWindow(); });
                };
                break;
            }
        }
        return made;
    }

    public GameObject MakeStarSoulIcon(int sid)
    {
        GameObject made = NewIcon();
        GoodsIconButton b = made == null ? null : made.GetComponent<GoodsIconButton>();
        if (b != null) b.SetStarSoul(StarSoulManager.CreateStarSoul(sid));
        return made;
    }

    // The pieces of equipment the reply gave, as the storage holds them. A
    // battle's own prizes name a piece by its sample alone: it is the
    // newest piece of that sample not worn yet (and not taken already).
    public List<Equip> CollectEquips()
    {
        List<Equip> list = new List<Equip>();
        StorageManager storage = StorageManager.GetInstance();
        List<Equip> free = null;
        foreach (AwardRecord p in parts)
        {
            if (p == null) continue;
            foreach (EquipAward e in p.equips)
            {
                Equip held = string.IsNullOrEmpty(e.uid) ? null : storage.GetEquip(e.uid);
                if (held == null && string.IsNullOrEmpty(e.uid))
                {
                    if (free == null) free = storage.GetFreeEquips();
                    held = free.FindLast(x => x.sid == e.sid && !list.Contains(x));
                }
                if (held != null && !list.Contains(held)) list.Add(held);
            }
        }
        return list;
    }

    // Picture indexes 0 to 2 show P0, 3 to 5 P1, 6 to 10 P2, any other P3.
    public static int PictureOf(int index)
    {
        if (index >= 0 && index <= 2) return 0;
        if (index >= 3 && index <= 5) return 1;
        if (index >= 6 && index <= 10) return 2;
        return 3;
    }

    // The battle's picture stays hidden while it loads and shows once it
    // has come, so the frame never shows a half-set picture.
    private void ShowBattlePicture(int picture)
    {
        if (backgroundRoot != null) backgroundRoot.SetActive(true);
        if (sceneBackground == null) return;
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources == null) return;
        string name = BattlePicturePrefix + picture;
        Log.Debug(BackgroundLine + name);
        SetBackgroundVisible(false);
        FubenAwardWindow self = this;
        resources.LoadBundleEx(name, sceneBackground, delegate
        {
            if (self.isDestroyed) return;
            self.SetBackgroundVisible(true);
            Log.Debug(BackgroundLine + name + " shown");
        });
    }

    public void SetBackgroundVisible(bool visible)
    {
        if (sceneBackground != null) sceneBackground.gameObject.SetActive(visible);
    }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null && backgroundTexture != null) resources.LoadBundle(BackPicture, backgroundTexture);
    }

    private void ShowHeroRoadPanel()
    {
        if (heroRoadPanel != null || heroRoadPanelPrefab == null || heroRoadPanelParent == null) return;
        heroRoadMode = true;
        heroRoadPanelParent.SetActive(true);
        GameObject made = (GameObject)NuvraEngine.Object.Instantiate(heroRoadPanelPrefab);
        made.transform.parent = heroRoadPanelParent.transform;
        made.transform.localPosition = Vector3.zero;
        made.transform.localScale = Vector3.one;
        made.SetActive(true);
        // Made after the window's own buttons were readied: its buttons are
        // given to the window and readied here, or they would take the taps
        // over the window and do nothing.
        foreach (ButtonBase b in made.GetComponentsInChildren<ButtonBase>(true))
        {
            b.SetOwnerWindow(this);
            b.TryMarkReady();
        }
        heroRoadPanel = made.GetComponent<HeroRoadAwardPanel>();
        // The hero road's panel counts the money and the experience.
        if (heroRoadPanel != null) heroRoadPanel.Init(gainBAlt > 0 ? gainBAlt : gainB, gainAAlt > 0 ? gainAAlt : gainA);
    }

    public override void ButtonClicked(string buttonName)
    {
        // A tap here is over the scene the battle or the road draws: the UI
        // camera clears depth only.
        WindowManager wm = WindowManager.get_Instance();
        Camera ui = wm == null ? null : wm.uiCamera;
        if (ui != null) ui.clearFlags = (CameraClearFlags)BattleSceneController.UiClearDepthOnly;
        // While the hero road's part is still stepping, any tap steps it;
        // once it is done, the window's buttons act.
        if (buttonName == HeroRoadTapName || (heroRoadPanel != null && !heroRoadPanel.IsFinished()))
        {
            if (heroRoadPanel != null)
            {
                heroRoadPanel.NextStep();
                // Its last step played, the part's tap catcher goes, or it
                // would take the taps meant for its close.
                if (heroRoadPanel.step > HeroRoadAwardPanel.LastStep && heroRoadPanel.HasObject())
                {
                    Transform catcher = heroRoadPanel.transform.Find(HeroRoadTapName);
                    if (catcher != null) catcher.gameObject.SetActive(false);
                }
            }
            MaskWindow.Unlock();
            return;
        }
        if (buttonName == CloseName) Close();
        else if (buttonName == ContinueName) Continue();
        else MaskWindow.Unlock();
    }

    // Straight on to the main scene: the rest of the award chain and the
    // put-on offer are passed by (what the reply gave is held already).
    // Shown only over a battle; anywhere else it does nothing.
    public void Continue()
    {
        if (closing || isDestroyed) return;
        if (BattleSceneController.get_Instance() == null)
        {
            MaskWindow.Unlock();
            return;
        }
        closing = true;
        chain = null;
        closed = null;
        Log.Debug(ContinueLine);
        MaskWindow.Unlock();
        CloseWindow();
        BattleSceneController.LeaveForMainScene(null);
    }

    // Once only. Pieces a team card can wear are offered to be put on
    // first; the way on waits for that window to leave.
    public void Close()
    {
        if (closing || isDestroyed) return;
        closing = true;
        Player player = PlayerManager.GetInstance().player;
        if (player != null && player.level == 6) GameController.ReportGameStep(26);
        else if (player != null && player.level == 7) GameController.ReportGameStepEx(59, true);
        AwardPopupChain next = chain;
        Action handler = closed;
        chain = null;
        closed = null;
        Log.Debug("fuben award: closed, on to " + (handler != null ? "its handler" : next != null ? "the chain" : (object)next == null ? "nothing" : "a chain that is gone"));
        // A special battle's award leaves the battle for the main scene.
        bool special = BattleSceneController.IsSpecialBattle() && BattleSceneController.get_Instance() != null;
        Action onward = delegate
        {
            if (special) BattleSceneController.ReturnToMainScene();
            else if (handler != null) handler();
            else if (next != null) next.ShowNext();
        };
        List<Equip> wearable = CollectEquips().FindAll(e => IncreaseManager.GetInstance().FindArmyCardFor(e) != null);
        MaskWindow.Unlock();
        CloseWindow();
        if (wearable.Count == 0)
        {
            onward();
            return;
        }
        if (offerGearUp != null)
        {
            offerGearUp(wearable, onward);
            return;
        }
        WindowManager.get_Instance().OpenPopupWithCallback<GearUpWindow>(delegate(GearUpWindow w)
        {
            w.Init(wearable);
            w.leave = onward;
        });
    }
}
