// The card portrait of the card windows: an owned card, a card sample (a
// card the player does not own, such as a draw preview) or a prize entry,
// with its icon, frame, type, level, name, stars and marks. A tap runs the
// owner's own callback, never the owner's click handler.
using System;
using NuvraEngine;

public class RoleView : ButtonBase
{
    public const string IconPrefix = "icon/";
    // The card's figure alone, for a view that writes the card's name in a
    // label of its own: the name drawn into a small icon beside it would
    // not read.
    public const string FigurePrefix = "card_figure/";
    public const string PicturePrefix = "card_picture/";
    public const string FramePrefix = "frame/";
    public const string TypeSpritePrefix = "card_type_";
    public const string LevelPrefix = "Lv.";
    public const string BonusPrefix = "+";
    public const string SampleValuePrefix = "x";
    public const int DefaultDetailMode = 11;
    public const int ReportedStep = 30;
    public const int ReportLevel = 6;
    public const int ReportGuideStep = 123003000;
    public const int StateMarkBits = 4;
    public const string GearMarkKey = "card_mark_gear";
    // The tutorial steps a portrait's tap moves on.
    public static readonly int[] AdvancingGuideSteps = { 8004000, 8007000, 105005000 };
    // A fallen card's blue cast. The card's picture carries its name in
    // white on a dark plate, and the tint multiplies both: a pure blue
    // leaves the name too dark to read on the plate, so the cast keeps some
    // red and green.
    public static readonly Color Tinted = new Color(0.45f, 0.55f, 1f, 1f);
    public static readonly Color Grey = new Color(0.5f, 0.5f, 0.5f, 1f);

    public UIWidget inTeamMark;
    public UITextureImage iconTexture;
    public UITextureImage frameTexture;
    public UIAtlasSprite typeSprite;
    public UITextLabel levelLabel;
    public UITextLabel bonusLabel;
    public UITextLabel nameLabel;
    public GameObject selectionMark;
    public GameObject[] stars;
    public GameObject[] equipMarks;
    public UIWidget stateMark;
    public UIWidget extraMark;
    public UITextLabel sampleValueLabel;
    // The menu's own look of an empty place.
    public GameObject emptyMark;
    public bool suppressInTeamMark = true;
    public int detailMode = DefaultDetailMode;
    // How a card list presents the card, and whether it is the choice of
    // the first mode (set by the list that made the portrait).
    [NonSerialized] public int viewMode;
    [NonSerialized] public bool chooseModeOne;

    [NonSerialized] public Card card;
    [NonSerialized] public CardSample cardSample;
    [NonSerialized] public PrizeSample prize;
    [NonSerialized] public Action<RoleView> viewCallback;
    // Another player's card: whose it is and its uid, for its detail view.
    [NonSerialized] public string viewedOwnerId;
    [NonSerialized] public string viewedCardUid;
    // Set by a window that writes the card's name beside the view in a
    // label of its own: the view shows the figure alone.
    [NonSerialized] public bool namedBeside;

    // The bundle prefix of a view's card icon: the figure alone when the
    // view writes the card's name in a shown label of its own, else the
    // icon that carries the name. A label on no object of the scene (a
    // view built in code) writes the name all the same.
    public static string IconPrefixBeside(UITextLabel ownName)
    {
        if (ownName == null) return IconPrefix;
        return ownName.GetInstanceID() == 0 || ownName.gameObject.activeSelf ? FigurePrefix : IconPrefix;
    }

    // ---- set-up ----

    public void Init(Card value, WindowBase owner, Action<RoleView> callback)
    {
        card = value;
        ownerWindow = owner;
        viewCallback = callback;
        Refresh();
        if (card != null) SetStars(card.GetStarCount());
        if (extraMark != null) SetShown(extraMark, Duplicate(card));
    }

    public void InitWithPicture(Card value, WindowBase owner, Action<RoleView> callback)
    {
        card = value;
        ownerWindow = owner;
        viewCallback = callback;
        RefreshPicture();
        if (card != null) SetStars(card.GetStarCount());
        if (extraMark != null) SetShown(extraMark, Duplicate(card));
    }

    public void InitWithSample(CardSample sample, WindowBase owner, Action<RoleView> callback)
    {
        cardSample = sample;
        ownerWindow = owner;
        viewCallback = callback;
        Refresh();
        if (sample != null) SetStars(sample.starCount);
        if (extraMark != null) SetShown(extraMark, Duplicate(card));
    }

    // A branch entry of a card's evolution: the card of its sample at the
    // entry's advance stage and level, as the card pictures show it.
    public void InitWithEntry(CardPictureEntry entry, WindowBase owner, Action<RoleView> callback)
    {
        Card shown = null;
        if (entry != null)
        {
            CardManager manager = CardManager.GetInstance();
            shown = manager.CreateCardBySid(entry.sid);
            if (entry.stage > 0) shown = manager.CopyWithEvolveLevel(shown, entry.stage);
            shown.SetLevel(entry.level);
        }
        Init(shown, owner, callback);
    }

    public void SetCard(Card value)
    {
        card = value;
        Refresh();
        if (emptyMark != null)
        {
            // A place with its own empty look shows its plus alone, never
            // the picture of the card that left it.
            emptyMark.SetActive(value == null);
            if (iconTexture != null) iconTexture.gameObject.SetActive(value != null);
        }
        if (value == null && nameLabel != null) nameLabel.text = "";
    }

    // A place no card holds: the card back alone, none of a card's stars,
    // type, level or name.
    public void ShowCardBack()
    {
        card = null;
        cardSample = null;
        SetStars(0);
        if (typeSprite != null) typeSprite.gameObject.SetActive(false);
        if (levelLabel != null) levelLabel.gameObject.SetActive(false);
        if (nameLabel != null) nameLabel.text = "";
        SetShown(inTeamMark, false);
        SetShown(stateMark, false);
        SetShown(extraMark, false);
    }

    public void SetPrize(PrizeSample value)
    {
        prize = value;
        if (prize == null) return;
        Load(prize.GetIconPath(), iconTexture);
        SetQualityFrame(prize.GetQuality());
        if (extraMark != null) SetShown(extraMark, Duplicate(card));
    }

    // The held card again from the storage, as it stands now.
    public void RefreshFromStorage()
    {
        if (card == null) return;
        Card stored = StorageManager.GetInstance().GetCard(card.uid);
        if (stored == null) return;
        card = stored;
        if (extraMark != null) SetShown(extraMark, Duplicate(card));
        Refresh();
    }

    private static bool Duplicate(Card c)
    {
        if (c == null) return false;
        try { return c.HasDuplicateForRule(); }
        catch (ConfigException) { return false; }
    }

    // ---- looks ----

    public void Refresh()
    {
        if (card != null)
        {
            SetShown(inTeamMark, !suppressInTeamMark && InTeam(card.uid));
            Load((namedBeside ? FigurePrefix : IconPrefixBeside(nameLabel)) + card.GetIconId(), iconTexture);
            SetQualityFrame(card.GetQuality());
            SetType(card.GetCardType());
            if (levelLabel != null) levelLabel.text = LevelPrefix + card.level;
            if (nameLabel != null) nameLabel.text = NameOf(card);
            RefreshSampleValue(card.GetSample());
            ShowLevel(card.level);
            RefreshBonusLabel();
            SetEquipMarks(card);
            SetShown(stateMark, card.HasStateFlag(StateMarkBits));
        }
        else if (cardSample != null)
        {
            SetShown(inTeamMark, false);
            Load((namedBeside ? FigurePrefix : IconPrefixBeside(nameLabel)) + cardSample.iconId, iconTexture);
            SetQualityFrame(cardSample.quality);
            SetType(cardSample.cardType);
            // A sample is no card of any level: its level label stays hidden.
            if (levelLabel != null) levelLabel.text = LevelPrefix + 0;
            ShowLevel(0);
            if (nameLabel != null) nameLabel.text = cardSample.name;
            RefreshSampleValue(cardSample);
        }
        else return;
        if (ownerWindow is CardEvolutionShowWindow) SetShown(inTeamMark, false);
    }

    // The large picture in place of the icon; names, marks and the sample
    // value are left as they are.
    public void RefreshPicture()
    {
        if (card == null) return;
        SetShown(inTeamMark, !suppressInTeamMark && InTeam(card.uid));
        Load(PicturePrefix + card.GetPictureId(), iconTexture);
        SetQualityFrame(card.GetQuality());
        SetType(card.GetCardType());
        if (levelLabel != null) levelLabel.text = LevelPrefix + card.level;
        ShowLevel(card.level);
        RefreshBonusLabel();
        if (ownerWindow is CardEvolutionShowWindow) SetShown(inTeamMark, false);
    }

    private static string NameOf(Card c)
    {
        try { return c.GetName(); }
        catch (ConfigException) { return ""; }
    }

    // The level shows only for a card of some level, and never on the
    // battle result.
    private void ShowLevel(int level)
    {
        if (levelLabel == null) return;
        levelLabel.gameObject.SetActive(level != 0 && !(ownerWindow is BattleResultWindow));
    }

    private void RefreshSampleValue(CardSample sample)
    {
        if (sampleValueLabel == null || sample == null) return;
        sampleValueLabel.text = SampleValuePrefix + sample.number7;
        sampleValueLabel.gameObject.SetActive(ownerWindow is LuckyActivtyDrawWindow || (ownerWindow is NewLuckyActivtyDrawWindow && cardSample != null));
    }

    private void SetType(int type)
    {
        if (typeSprite == null) return;
        CardTypeMark.Show(typeSprite, type);
        typeSprite.gameObject.SetActive(true);
    }

    private static bool InTeam(string uid)
    {
        ArmyManager army = ArmyManager.GetInstance();
        return (army.mainUidCache != null && army.mainUidCache.Contains(uid))
            || (army.substituteUidCache != null && army.substituteUidCache.Contains(uid));
    }

    public void RefreshBonusLabel()
    {
        if (bonusLabel == null || card == null) return;
        int bonus = card.GetLevelBonus();
        bonusLabel.text = bonus > 0 ? BonusPrefix + bonus : "";
    }

    public void SetStars(int n)
    {
        if (stars == null) return;
        for (int i = 0; i < stars.Length; i++)
            if (stars[i] != null) stars[i].SetActive(i < n);
    }

    public void SetEquipMarks(Card c)
    {
        if (equipMarks == null || c == null) return;
        int worn = c.GetEquipCount();
        // A portrait whose first mark holds a word says the count worn in
        // words on that mark alone ("Gear 2").
        UITextLabel word = equipMarks.Length > 0 && equipMarks[0] != null && equipMarks[0].GetInstanceID() != 0 ? WordUnder(equipMarks[0].transform) : null;
        if (word != null)
        {
            for (int i = 0; i < equipMarks.Length; i++)
                if (equipMarks[i] != null) equipMarks[i].SetActive(i == 0 && worn > 0);
            word.text = worn > 0 ? TextTableManager.GetInstance().GetTextWithOneArg(GearMarkKey, worn) : "";
            return;
        }
        for (int i = 0; i < equipMarks.Length; i++)
            if (equipMarks[i] != null) equipMarks[i].SetActive(i < worn);
    }

    public void SetQualityFrame(int quality)
    {
        if (frameTexture == null) return;
        Load(FramePrefix + QualityManager.GetQualityCardSprite(quality), frameTexture);
        frameTexture.gameObject.SetActive(true);
    }

    private static UITextLabel WordUnder(Transform mark)
    {
        Transform t = mark.Find(CardTypeMark.WordName);
        return t == null ? null : t.GetComponent<UITextLabel>();
    }

    private static void Load(string name, UITextureImage target)
    {
        if (target == null) return;
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null) resources.LoadBundle(name, target);
    }

    private static void SetShown(UIWidget w, bool on)
    {
        if (w != null) w.gameObject.SetActive(on);
    }

    // The bonus label pulses while it shows.
    public override void Update()
    {
        if (bonusLabel == null || !HasObject || !bonusLabel.gameObject.activeSelf) return;
        bonusLabel.alpha = BehaviourBase.ReadablePulseValue();
    }

    public void SetTint(bool tinted)
    {
        Color main = tinted ? Tinted : Color.white;
        if (frameTexture != null) frameTexture.color = main;
        if (iconTexture != null) iconTexture.color = main;
        if (!HasObject) return;
        Transform parent = transform.parent;
        if (parent != null)
        {
            UIAtlasSprite own = parent.GetComponent<UIAtlasSprite>();
            if (own != null) own.color = main;
            for (int i = 0; i < parent.childCount; i++)
            {
                Transform child = parent.GetChild(i);
                UIAtlasSprite sprite = child.GetComponent<UIAtlasSprite>();
                if (sprite != null) sprite.color = tinted ? Grey : Color.white;
                UIWidget[] widgets = child.GetComponents<UIWidget>();
                if (widgets.Length > 1) widgets[1].color = main;
            }
        }
        if (stars != null && stars.Length > 0 && stars[0] != null && stars[0].transform.parent != null)
        {
            Transform row = stars[0].transform.parent;
            for (int i = 0; i < row.childCount; i++)
            {
                UIWidget w = row.GetChild(i).GetComponent<UIWidget>();
                if (w != null) w.color = main;
            }
        }
    }

    // ---- taps ----

    // The owner's callback takes the tap; the portrait's work is local, so
    // its tap takes no lock (a callback that sends a request locks for it).
    public RoleView() { lockOnClick = false; }

    public override void DoClickCallback()
    {
        if (!IsUsable()) return;
        GuideManager guide = GuideManager.GetInstance();
        if (PlayerManager.GetInstance().player.level == ReportLevel && guide.IsCurrentStep(ReportGuideStep))
            GameController.ReportGameStep(ReportedStep);
        if (viewCallback != null) viewCallback(this);
        foreach (int step in AdvancingGuideSteps)
            if (guide.IsCurrentStep(step))
            {
                guide.NextGuideStep();
                break;
            }
    }

    // The card book on the held card over the owner, which comes back when
    // the book closes.
    public void ShowCardDetail()
    {
        if (card == null)
        {
            MaskWindow.Unlock();
            return;
        }
        WindowBase owner = ownerWindow;
        if (owner != null) owner.PlayCloseAnimation();
        CardBookWindow.ShowCard(card, detailMode, delegate { if (owner != null && !owner.isDestroyed) owner.ShowWindow(); });
    }

    public void ShowCardDetail(RoleView view) { ShowCardDetail(); }
}
