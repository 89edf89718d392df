// The card book: one card of a list at a time, flipped through with its
// arrows, in a display mode, with an optional call when the book closes.
// It shows the card's picture, name, stars, level and five attributes with
// its combat power, its equipment and its bonds. Under the card it shows
// the lineup the card stands in: the team's for the team book, the one a
// slot was tapped in for a book opened from a lineup slot, the looked-at
// player's team for a book on another player's cards.
using System;
using System.Collections.Generic;
using NuvraEngine;

public partial class CardBookWindow : WindowBase
{
    // The book on the cards of the player's team.
    public const int TeamMode = 0;

    public string cardUid;
    public int mode;
    public Action onClosed;

    // The book opened from a card of a lineup slot.
    public const int FromLineupMode = 16;
    // The books on another player's cards: its team, a card shown from chat,
    // and one card of the looked-at player's team.
    public const int ViewedTeamMode = 12;
    public const int ChatCardMode = 5;
    public const int ViewedCardMode = 17;

    // The book opened from the team editor on a card of the team.
    public const int TeamEditMode = 2;
    public const string ConfirmName = "confirm";

    // The book opened from an item icon or a reward list.
    public const int ItemIconMode = 11;
    // The book a card item opens to choose its card: its confirm closes it.
    public const int ChooseMode = 1;

    public static bool IsViewedPlayerMode(int mode) { return mode == ViewedTeamMode || mode == ChatCardMode; }
    public const string SlotPrefab = "Controls/cardBookSlotItem";
    public const int LineupSlotCount = 5;
    public const int SlotSpacing = 144;

    public GameObject lineupPage;
    // The last equipment change shown: the card and what it now wears.
    [NonSerialized] public string changedCardUid;
    [NonSerialized] public string changedEquipUid;

    // A piece was put on or taken off one of the book's cards: the book
    // shows the card again.
    public void OnEquipmentChanged(string cardUid, string equipUid)
    {
        changedCardUid = cardUid;
        changedEquipUid = equipUid;
        Refresh();
    }

    public override void Refresh() { RefreshCard(); }

    // The card's five equipment slots, by equipment type 1 to 5.
    public CardEquipSlotButton[] equipSlots;

    // The held card of the current page, or the listed card itself (a card
    // shown from chat or a reward is not held).
    public Card CurrentCard()
    {
        Card listed = cards != null && currentIndex >= 0 && currentIndex < cards.Count ? cards[currentIndex] : null;
        // Another player's card is the one read for the book, even where the
        // bag holds a card of the same uid.
        if (IsViewedPlayerMode(mode) && listed != null && listed.uid == cardUid) return listed;
        Card held = string.IsNullOrEmpty(cardUid) ? null : StorageManager.GetInstance().GetCard(cardUid);
        if (held != null) return held;
        return listed != null && listed.uid == cardUid ? listed : null;
    }

    // ---- the pages

    public const string PrevName = "prev";
    public const string NextName = "next";
    public const string BondsName = "bonds";
    public const string EquipBestName = "equipBest";
    public const string ShareName = "share";
    public const string SharedKey = "card_book_shared";
    public const int PrivateChannel = 3;
    public const string NoUpgradeKey = "card_book_no_equip_upgrade";
    public const string NoUpgradeConfirmKey = "card_book_no_equip_upgrade_go";
    // The message line's text of each result kind of the automatic
    // equipping.
    public static readonly string[] EquipResultKeys = { "card_book_equip_result_1", "card_book_equip_result_2", "card_book_equip_result_3" };
    public const string IncreasePrefix = "+";
    public const int PageSound = 600000;
    public const string LevelPrefix = "Lv.";
    public const string NotInListText = "the card book's card is not in its list";
    public const string NoCardText = "the card book has no card to show";

    public GameObject prevArrow;
    public GameObject nextArrow;
    // The page's card in brief: its picture, type, name and stars.
    public CardBriefView brief;
    public UITextLabel levelLabel;
    public UITextLabel powerLabel;
    // Attack, HP, defense, magic and agility.
    public UITextLabel[] attrLabels = new UITextLabel[0];
    [NonSerialized] public List<Card> cards;
    [NonSerialized] public int currentIndex;
    [NonSerialized] public int pageChangeCount;

    // Which arrows a page shows: the previous on every page but the first,
    // the next on every page but the last, none for a single card.
    public static bool ShowsPrev(int index, int count) { return count > 1 && index > 0; }

    public static bool ShowsNext(int index, int count) { return count > 1 && index < count - 1; }

    // An index outside the list opens the book at its first card.
    public static int StartIndex(int index, int count) { return index < 0 || index >= count ? 0 : index; }

    // The index of the very card in the list (not one equal to it), -1 when
    // the list does not hold it.
    public static int IndexOfSame(List<Card> list, Card card)
    {
        if (list == null) return -1;
        for (int i = 0; i < list.Count; i++) if (ReferenceEquals(list[i], card)) return i;
        return -1;
    }

    public void SetCardList(List<Card> list, int index, int mode, Action onClosed)
    {
        cards = list;
        this.mode = mode;
        this.onClosed = onClosed;
        currentIndex = list == null ? 0 : StartIndex(index, list.Count);
        Card card = list == null || list.Count == 0 ? null : list[currentIndex];
        cardUid = card == null ? null : card.uid;
        ShowLineupPage();
        RefreshCard();
    }

    // Turns to the card at the index: from the second turn on with the page
    // sound.
    public void ShowPage(int index)
    {
        if (cards == null || index < 0 || index >= cards.Count) return;
        if (pageChangeCount > 0)
        {
            SoundManager sound = SoundManager.GetInstance();
            if (sound != null) sound.PlaySound(PageSound);
        }
        pageChangeCount++;
        currentIndex = index;
        cardUid = cards[index] == null ? null : cards[index].uid;
        RefreshCard();
    }

    // A drag this far across the picture turns the page.
    public const float SwipeDistance = 40f;
    public CardBookSwipe dragBlocker;

    // The page a drag across the picture turns to: leftwards the next,
    // rightwards the previous; -1 for a short drag or past either end.
    public static int SwipeTarget(int index, int count, float distance)
    {
        if (distance <= -SwipeDistance) return index + 1 < count ? index + 1 : -1;
        if (distance >= SwipeDistance) return index - 1 >= 0 && index - 1 < count ? index - 1 : -1;
        return -1;
    }

    public void Swipe(float distance)
    {
        int target = SwipeTarget(currentIndex, cards == null ? 0 : cards.Count, distance);
        if (target >= 0 && GetState() == (int)WindowState.Open) ShowPage(target);
    }

    public void RefreshCard()
    {
        if (ShowsSupportSlots(mode)) ShowLineupPage();
        AskForStarSouls(CurrentCard());
        RefreshDetails();
        RefreshEquipment();
    }

    // A card of the player's own counts the star souls it wears from the
    // star-soul storage, which comes only when asked for: the book asks for
    // it once, and shows its card again when it has come.
    [NonSerialized] public bool starSoulsAsked;

    private void AskForStarSouls(Card card)
    {
        StarSoulManager souls = StarSoulManager.GetInstance();
        if (starSoulsAsked || souls.bagFetched || card == null || card.foreign) return;
        List<StarSoulSlot> worn = card.GetStarSoulSlots();
        if (worn == null || worn.Count == 0) return;
        starSoulsAsked = true;
        CardBookWindow self = this;
        PortRegistry.get_Instance().GetPort<StorageQueryPort>().Access(StorageManager.StarSoulKind, delegate
        {
            souls.bagFetched = true;
            if (self != null && !self.isDestroyed) self.RefreshCard();
        });
    }

    // The current card's picture, name, stars, level, attributes and combat
    // power, and the page arrows.
    public void RefreshDetails()
    {
        int count = cards == null ? 0 : cards.Count;
        if (prevArrow != null) prevArrow.SetActive(ShowsPrev(currentIndex, count));
        if (nextArrow != null) nextArrow.SetActive(ShowsNext(currentIndex, count));
        ShowCardButtons();
        Card card = CurrentCard();
        if (card == null || card.GetSample() == null) { LayoutActionButtons(null); return; }
        if (brief != null) brief.SetCard(card);
        if (levelLabel != null) levelLabel.text = LevelText(card.GetLevel(), card.GetMaxLevelWithBonus());
        int[] values = ShownTotals(card);
        for (int i = 0; i < attrLabels.Length && i < values.Length; i++)
            if (attrLabels[i] != null) attrLabels[i].text = values[i].ToString(System.Globalization.CultureInfo.InvariantCulture);
        StartPowerRoll(card);
        RefreshSecondRow();
        RefreshPanels(card);
    }

    // The book on a list opened at an index (the first card for an index
    // outside it); a missing or empty list opens nothing.
    public static void OpenAt(List<Card> list, int index, int mode, Action onClosed)
    {
        if (list == null || list.Count == 0) throw new ArgumentException(NoCardText);
        int start = StartIndex(index, list.Count);
        Action<CardBookWindow> setUp = delegate(CardBookWindow w) { w.SetCardList(list, start, mode, onClosed); };
        WindowManager windows = WindowManager.get_Instance();
        if (onClosed != null) windows.OpenWindowHidePreviousWithCallback(setUp);
        else windows.OpenWindowWithCallback(setUp);
    }

    // The book on the very card of a list; a card the list does not hold
    // opens nothing.
    public static void ShowCardList(List<Card> list, Card card, int mode, Action onClosed)
    {
        if (list == null || list.Count == 0) throw new ArgumentException(NoCardText);
        int index = IndexOfSame(list, card);
        if (index < 0) throw new ArgumentException(NotInListText);
        OpenAt(list, index, mode, onClosed);
    }

    public static void ShowCard(Card card, int mode, Action onClosed)
    {
        if (card == null) throw new ArgumentException(NoCardText);
        ShowCardList(new List<Card> { card }, card, mode, onClosed);
    }

    // A card's equipment changed with no card book standing (its book gone
    // while the change's list stood over it): the book opens on the card,
    // wearing what it now wears. With a book registered nothing happens:
    // that book shows the change itself.
    public static void OpenFallback(string cardUid)
    {
        WindowManager windows = WindowManager.get_Instance();
        if (windows == null || windows.cardBookWindow != null) return;
        Card card = string.IsNullOrEmpty(cardUid) ? null : StorageManager.GetInstance().GetCard(cardUid);
        if (card == null) return;
        ShowCard(card, TeamMode, null);
    }

    public const string NoChatCardText = "the card book has no chat card to show";

    // The book on a card shared in chat, showing the equipment it was shared
    // with; but for the chat card view's own mode, the record stays the chat
    // manager's shown chat card while the book stands.
    public static void ShowChatCard(CardShowRecord chatCard, int mode)
    {
        if (chatCard == null || chatCard.card == null) throw new ArgumentException(NoChatCardText);
        if (mode != ViewedCardMode) ChatManager.GetInstance().shownChatCard = chatCard;
        ShowCard(chatCard.card, mode, null);
    }

    // The equipment a chat card was shared with: the shown chat record's
    // own in mode 17 when it is that record's card, else the held record's.
    [NonSerialized] public List<Equip> sharedEquips;

    private void TakeSharedEquips(Card card)
    {
        CardShowRecord held = ChatManager.GetInstance().shownChatCard;
        sharedEquips = null;
        if (held == null || card == null) return;
        if (mode == ViewedCardMode)
        {
            CardShowRecord own = FindChatRecord(held, card.uid);
            sharedEquips = own == null ? null : own.equips;
        }
        else sharedEquips = held.equips;
    }

    // The record of a card uid in a chat card record and its others; null
    // when none holds it.
    public static CardShowRecord FindChatRecord(CardShowRecord record, string uid)
    {
        if (record == null) return null;
        if (record.card != null && record.card.uid == uid) return record;
        if (record.others != null)
            foreach (CardShowRecord r in record.others)
                if (r != null && r.card != null && r.card.uid == uid) return r;
        return null;
    }

    public override void OnDestroyHook()
    {
        if (mode != ViewedCardMode) ChatManager.GetInstance().shownChatCard = null;
        WindowManager windows = WindowManager.get_Instance();
        if (windows != null && windows.cardBookWindow == this) windows.cardBookWindow = null;
    }

    // The picture behind the book, and behind the card choice it opens.
    public const string BackgroundName = "bg_card";

    // Each showing, the book's own background comes back: a window it
    // opened may have changed it.
    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        BackGroundWindow.ChangeTo(BackgroundName);
    }

    // The book is the window manager's card book while it stands.
    public override void OnInit()
    {
        base.OnInit();
        WindowManager windows = WindowManager.get_Instance();
        if (windows != null) windows.cardBookWindow = this;
        if (dragBlocker != null) dragBlocker.book = this;
    }

    // Books on a chat card or on another player's cards only show the
    // equipment; every other book lets the slots change it.
    public static int SlotKindFor(int mode)
    {
        return mode == ChatCardMode || mode == ItemIconMode || mode == ViewedTeamMode ? CardEquipSlotButton.ReadOnlyContext : CardEquipSlotButton.ChangeContext;
    }

    public void RefreshEquipment()
    {
        TakeSharedEquips(CurrentCard());
        if (equipSlots == null) return;
        int kind = SlotKindFor(mode);
        Card card = CurrentCard();
        string[] uids = card == null || mode == ChatCardMode ? null : card.GetEquipUids();
        List<Equip> worn = new List<Equip>();
        if (uids == null)
        {
            // A shared card wears what it was shared with.
            if (sharedEquips != null) worn.AddRange(sharedEquips);
        }
        else
        {
            // Another player's card wears the pieces of its record.
            foreach (string uid in uids) if (!string.IsNullOrEmpty(uid)) worn.Add(card.FindWornEquip(uid));
        }
        foreach (CardEquipSlotButton slot in equipSlots)
        {
            if (slot == null) continue;
            slot.SetContext(kind);
            slot.SetOwnerWindow(this);
            int part = CardEquipSlotButton.SlotNumberOf(slot.gameObject.name);
            slot.ShowEquip(worn.Find(e => e != null && e.GetSample() != null && e.GetSample().equipType == part));
        }
    }

    public override void ButtonClicked(GameObject button)
    {
        // An equipment slot's tap is the slot's own.
        if (button != null && button.GetComponent<CardEquipSlotButton>() != null) return;
        // The main skill's button tells about the skill on this card.
        ButtonSkill skill = button == null ? null : button.GetComponent<ButtonSkill>();
        if (skill != null && skill.row == null && skill.skill != null)
        {
            Skill shown = skill.skill;
            Card owner = CurrentCard();
            WindowManager.get_Instance().OpenPopupWithCallback<SkillInfoWindow>(delegate(SkillInfoWindow w) { w.ShowSkill(shown, owner); });
            return;
        }
        base.ButtonClicked(button);
    }

    // The book shown again (a window over it closed) shows its card afresh
    // (an advance or a strengthening over it may have changed it) and takes
    // clicks again.
    public override void OnBegin()
    {
        if (closedByAnimation) RefreshCard();
        MaskWindow.Unlock();
        GuideManager guide = GuideManager.GetInstance();
        if (Array.Exists(GuidedSteps, guide.IsCurrentStep))
        {
            guide.ShowGuide();
            if (dragBlocker != null) dragBlocker.enabled = false;
        }
        guide.ContinueSubGuide();
    }

    // The guide's steps that point at the book: no swiping then.
    public static readonly int[] GuidedSteps = { 105006000, 8005000, 8008000, 12004000, 123004000, 124004000, 129005000, 112004000 };

    // The learn button opens the skill-learning window on the book's card.
    public const string LearnSkillName = "learnSkill";
    // Its close goes back to the window it covered.
    public const string CloseName = "Close";

    // The training button strengthens the book's card: the main card in its
    // own window, another card on the strengthening's advance tab.
    public const string TrainingName = "training";
    public static readonly int[] TrainGuideSteps = { 12004000, 129005000, 112004000 };

    private void Train()
    {
        GuideManager guide = GuideManager.GetInstance();
        if (Array.Exists(TrainGuideSteps, guide.IsCurrentStep)) guide.NextGuideStep();
        Card card = CurrentCard();
        if (card == null) { MaskWindow.Unlock(); return; }
        IntensifyManager.GetInstance().OpenIntensifyWindowForCard(IntensifyCardWindow.AdvanceKind, card, null);
    }
    // The skill button opens the feeding window on the book's card.
    public const string SkillName = "skill";

    // On the player's own main card, the advance button opens its advance
    // window (and from there its surmount).
    public const string MainCardAdvanceName = "mainCardAdvance";
    public GameObject mainCardAdvanceButton;

    // On the player's other stored cards, the strengthen button opens the
    // card strengthening on the book's card, at its inheriting tab. A card
    // the storage does not hold (one shown from a list of offers) cannot be
    // strengthened, and the lineup's book has the lineup's slots where the
    // button stands.
    public const string StrengthenName = "strengthen";
    public GameObject strengthenButton;

    public bool OffersStrengthening()
    {
        Card card = CurrentCard();
        return card != null && OwnsShownCard() && mode != FromLineupMode && !ShowsOwnMainCard()
               && !string.IsNullOrEmpty(card.uid) && StorageManager.GetInstance().GetCard(card.uid) != null;
    }

    // The feeding, skill-learning, equip-best and share buttons act on a
    // card of the player's own: a book on another player's card, on an
    // item's or on a card he does not hold shows none of them.
    public GameObject[] ownCardButtons = new GameObject[0];
    public GameObject learnSkillButton;

    // A card of legend or a feed card has no skill to learn or raise: its
    // page shows a note where the skills stand, and neither skill button.
    public static readonly int[] NoSkillCategories = { 3, 4 };

    public static bool OffersSkillButtons(Card card)
    {
        if (card == null) return true;
        int note = NoteCategory(card.sid);
        return Array.IndexOf(NoSkillCategories, note) < 0;
    }

    // The advance of the own main card, or the strengthen of another: each
    // page shows the one its card offers.
    private void ShowCardButtons()
    {
        bool owned = OwnsShownCard();
        foreach (GameObject b in ownCardButtons) if (b != null) b.SetActive(owned);
        if (learnSkillButton != null && owned) learnSkillButton.SetActive(OffersSkillButtons(CurrentCard()));
        if (mainCardAdvanceButton != null) mainCardAdvanceButton.SetActive(ShowsOwnMainCard());
        if (heroRoadButton != null) heroRoadButton.SetActive(OffersHeroRoad());
    }

    // On an owned card whose group has a hero road, the hero road button
    // opens the road list on that card's road, unless a mission is under
    // way.
    public const string HeroRoadName = "heroRoad";
    public const string HeroRoadRunningKey = "card_book_hero_road_mission_running";
    public GameObject heroRoadButton;

    public bool OffersHeroRoad()
    {
        Card card = CurrentCard();
        return card != null && OwnsShownCard()
               && HeroRoadManager.HasRoad(card.GetSampleGroupId());
    }

    private void OpenHeroRoad()
    {
        Card card = CurrentCard();
        if (!OffersHeroRoad()) { MaskWindow.Unlock(); return; }
        Action closed = onClosed;
        int shownMode = mode;
        PortRegistry.get_Instance().GetPort<MissionInfoPort>().Access(delegate(bool running)
        {
            WindowManager windows = WindowManager.get_Instance();
            if (running)
            {
                windows.OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
                {
                    w.Init(1, WindowManager.Text(ProtocolLiterals.CommonCaptionTextId), null, WindowManager.Text(HeroRoadRunningKey), null);
                });
                return;
            }
            windows.OpenWindowHidePreviousWithCallback<HeroRoadWindow>(delegate(HeroRoadWindow w) { w.Init(card, closed, shownMode); });
        });
    }

    // The evolution button shows how the book's card develops, over the
    // hidden book.
    // The lineup's book has the lineup's slots where the button stands.
    public const string EvolutionName = "evolution";
    public GameObject evolutionButton;

    private void OpenEvolution()
    {
        Card card = CurrentCard();
        if (card == null) { MaskWindow.Unlock(); return; }
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<CardEvolutionShowWindow>(delegate(CardEvolutionShowWindow w) { w.Show(card); });
    }

    // The right-hand button of the book on another player's team shows the
    // card's talents as that player has opened them.
    public const string TalentName = "talent";
    public GameObject talentButton;

    private void OpenTalents()
    {
        Card card = CurrentCard();
        if (card == null) { MaskWindow.Unlock(); return; }
        WindowManager.get_Instance().OpenPopupWithCallback<TalentSkillViewWindow>(delegate(TalentSkillViewWindow w) { w.Show(card); });
    }

    private void OpenStrengthening()
    {
        if (!OffersStrengthening()) { MaskWindow.Unlock(); return; }
        IntensifyManager.GetInstance().OpenIntensifyWindowForCard(IntensifyCardWindow.InheritKind, CurrentCard(), null);
    }

    public bool ShowsOwnMainCard()
    {
        Card card = CurrentCard();
        return card != null && OwnsShownCard() && card.uid == PlayerManager.GetInstance().player.mainCardUid;
    }

    private void OpenMainCardAdvance()
    {
        if (ShowsOwnMainCard()) WindowManager.get_Instance().OpenWindowHidePrevious<MainCardAdvanceWindow>();
        else MaskWindow.Unlock();
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) { CloseWindow(); return; }
        if (buttonName == PrevName || buttonName == NextName)
        {
            ShowPage(currentIndex + (buttonName == NextName ? 1 : -1));
            MaskWindow.Unlock();
            return;
        }
        if (buttonName == EquipBestName)
        {
            EquipBest();
            return;
        }
        if (buttonName == ShareName)
        {
            Share();
            return;
        }
        if (buttonName == BondsName)
        {
            Card shown = CurrentCard();
            if (shown == null) { MaskWindow.Unlock(); return; }
            WindowManager.get_Instance().OpenPopupWithCallback<FettersViewWindow>(delegate(FettersViewWindow w) { w.ShowFetters(shown); });
            return;
        }
        if (buttonName == ConfirmName) { Confirm(); return; }
        if (buttonName == TrainingName) { Train(); return; }
        if (buttonName == SkillName) { OpenFeeding(); return; }
        if (buttonName == MainCardAdvanceName) { OpenMainCardAdvance(); return; }
        if (buttonName == StrengthenName && mode == FromLineupMode) { TakeOutOfSlot(); return; }
        if (buttonName == StrengthenName) { OpenStrengthening(); return; }
        if (buttonName == HeroRoadName) { OpenHeroRoad(); return; }
        if (buttonName == EvolutionName) { OpenEvolution(); return; }
        if (buttonName == TalentName) { OpenTalents(); return; }
        if (buttonName != LearnSkillName) { base.ButtonClicked(buttonName); return; }
        Card card = CurrentCard();
        if (card != null && OwnsShownCard()) LearningSkillWindow.Open(card, RefreshCard);
        else MaskWindow.Unlock();
    }

    // In the team editor's book: the card is the one to replace, and the
    // choice of the card to put in its place opens over the book.
    public void Confirm()
    {
        if (mode == FromLineupMode) { ConfirmSlot(); return; }
        if (mode == ChooseMode) { ConfirmChoice(); return; }
        Card card = CurrentCard();
        if (mode != TeamEditMode || card == null || card.IsMainCard()) { MaskWindow.Unlock(); return; }
        ArmyManager armies = ArmyManager.GetInstance();
        armies.cardToPlace = cards != null && currentIndex >= 0 && currentIndex < cards.Count && cards[currentIndex] != null ? cards[currentIndex] : card;
        armies.placeCards = cards;
        armies.placeCallback = onClosed;
        TeamEditWindow editor = WindowManager.get_Instance().FindWindow<TeamEditWindow>();
        if (editor != null) editor.selectedView = editor.FindSlotOfCard(card);
        WindowManager.get_Instance().OpenPopupWithCallback<CardChooseWindow>(delegate(CardChooseWindow w)
        {
            w.Init(CardChooseWindow.TeamEditMode, CardChooseWindow.BookSubMode);
        });
    }

    public const string AlreadyInTeamKey = "card_book_already_in_team";

    // The book on a card the team editor's choice showed: its Choose puts
    // the card in the team in place of the card being replaced. A card a
    // team already holds stays out, said in a line, unless it is of the
    // very sample being replaced. A book a card item opened to choose its
    // card, with no choice under it, closes on it.
    private void ConfirmChoice()
    {
        Card card = CurrentCard();
        WindowManager windows = WindowManager.get_Instance();
        CardChooseWindow choice = windows.FindPopup<CardChooseWindow>();
        if (choice == null || choice.mode != CardChooseWindow.TeamEditMode || card == null)
        {
            CloseWindow();
            return;
        }
        ArmyManager armies = ArmyManager.GetInstance();
        bool sameSample = armies.cardToPlace != null && armies.cardToPlace.sid == card.sid;
        if (armies.IsCardInTeam(card.uid) && !sameSample)
        {
            windows.ShowMessageLine(TextTableManager.GetInstance().GetText(AlreadyInTeamKey));
            MaskWindow.Unlock();
            return;
        }
        if (!choice.PlaceInEditor(card, this)) MaskWindow.Unlock();
    }

    // The book's card becomes the strengthening selection, with no
    // materials yet, and the feeding window opens over the book; its back
    // shows the book again.
    private void OpenFeeding()
    {
        Card card = CurrentCard();
        if (card == null || !OwnsShownCard()) { MaskWindow.Unlock(); return; }
        IntensifyManager intensify = IntensifyManager.GetInstance();
        intensify.ClearMaterials();
        intensify.SetSelectedCard(card);
        WindowManager.get_Instance().OpenWindowHidePrevious<SkillUpLevelWindow>();
    }

    // The best free pieces on the current card, when the bag holds better
    // ones; else a box saying so.
    public void EquipBest()
    {
        Card card = CurrentCard();
        if (card == null || !OwnsShownCard()) { MaskWindow.Unlock(); return; }
        if (!CardManager.GetInstance().HasBetterEquipment(card))
        {
            WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
            {
                w.Init(1, WindowManager.Text(WindowManager.ConfirmTextKey), null, WindowManager.Text(NoUpgradeKey), null);
            });
            return;
        }
        CardBookWindow self = this;
        PortRegistry.get_Instance().GetPort<AutoEquipPort>().Access(card.uid, delegate(List<AttrChange> changes, int kind)
        {
            MaskWindow.Unlock();
            if (!self.isDestroyed) self.OnEquipmentChanged(changes, kind);
        });
    }

    // The card into the chat's current channel; into the private channel it
    // goes to the contact the chat has chosen, and with none chosen nothing
    // is sent.
    public void Share()
    {
        Card card = CurrentCard();
        ChatManager chat = ChatManager.GetInstance();
        int channel = chat.currentChannel;
        FriendInfo to = channel == PrivateChannel ? chat.selectedContact : null;
        if (card == null || !OwnsShownCard() || (channel == PrivateChannel && to == null))
        {
            if (card != null && channel == PrivateChannel && to == null)
                WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(ChatSendMsgWindow.NoContactKey));
            MaskWindow.Unlock();
            return;
        }
        Action shared = delegate
        {
            WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(SharedKey));
        };
        ChatCardSharePort port = PortRegistry.get_Instance().GetPort<ChatCardSharePort>();
        if (to != null)
        {
            Player me = PlayerManager.GetInstance().player;
            port.SendToTarget(to.uid, me == null ? "" : me.name, channel, ChatLinkHandler.SharedCardKind, card.uid, shared);
        }
        else port.SendToChannel(channel, card.uid, ChatLinkHandler.SharedCardKind, shared);
        MaskWindow.Unlock();
    }

    // One attribute's change after the equipment changed, its cause named:
    // "Equipment: Attack +40", "Equipment: Defence -12".
    public const string AttrChangeKey = "card_book_equip_attr_change";

    public static string AttrChangeLine(string attrLabel, int value)
    {
        string signed = (value > 0 ? IncreasePrefix : "") + value.ToString(System.Globalization.CultureInfo.InvariantCulture);
        return TextTableManager.GetInstance().GetTextWithTwoArgs(AttrChangeKey, attrLabel, signed);
    }

    // The line of the result kind (1 to 3) and one of each attribute that
    // changed, then the card shown again.
    public void OnEquipmentChanged(List<AttrChange> changes, int kind)
    {
        WindowManager windows = WindowManager.get_Instance();
        TextTableManager texts = TextTableManager.GetInstance();
        if (kind >= 1 && kind <= EquipResultKeys.Length) windows.ShowMessageLine(texts.GetText(EquipResultKeys[kind - 1]));
        if (changes != null)
            foreach (AttrChange c in changes)
                if (c.value != 0) windows.ShowMessageLine(AttrChangeLine(c.GetAttrLabel(), c.value));
        RefreshCard();
    }

    // Books on the player's own cards; not another player's, nor an item's.
    public static bool OwnsCard(int mode) { return !IsViewedPlayerMode(mode) && mode != ViewedCardMode && mode != ItemIconMode; }

    // A card the player holds: one of his storages keeps it by its uid. A
    // card shown from an award, an offer or a boss is made from its sample
    // and is held by no storage, whatever the mode the book was opened with.
    public static bool IsHeld(Card card)
    {
        if (card == null || string.IsNullOrEmpty(card.uid)) return false;
        StorageManager storage = StorageManager.GetInstance();
        return storage.GetCard(card.uid) != null || storage.GetBeast(card.uid) != null;
    }

    // The page's card is one the player holds, in a book on his own cards:
    // only then does the book offer what acts on it.
    public bool OwnsShownCard() { return OwnsCard(mode) && IsHeld(CurrentCard()); }

    [NonSerialized] public CardBookSlotItem[] lineupSlots;
    [NonSerialized] public LineupRecord lineup;

    // The books whose slot view's card opens the slot's book: on the
    // player's own main card they show its support slots.
    public const int ArmyMode = 3;
    public static bool ShowsSupportSlots(int mode) { return mode == TeamEditMode || mode == ArmyMode; }

    // A card's support slots as a lineup of five, an empty slot "".
    public static LineupRecord SupportLineup(Card card)
    {
        string[] ids = new string[LineupSlotCount];
        for (int i = 0; i < ids.Length; i++)
        {
            string u = card.attachedCardUids != null && i < card.attachedCardUids.Length ? card.attachedCardUids[i] : null;
            ids[i] = u == null || u == ProtocolLiterals.PlaceholderId || u == ConfigMarkers.None ? "" : u;
        }
        return new LineupRecord { cardIds = ids, sid = card.sid, ownerUid = card.uid };
    }

    // The slot's card (none to empty it) as the server now has it: the card
    // that held the slot stands in none, the owner's slot holds the card and
    // the card stands in it.
    public static void PlaceInSlot(LineupRecord slots, int slot, Card card)
    {
        if (slots == null || slot < 0 || slot >= LineupSlotCount) return;
        StorageManager storage = StorageManager.GetInstance();
        string old = slots.CardAt(slot);
        Card held = string.IsNullOrEmpty(old) ? null : storage.GetCard(old);
        if (held != null) held.RemoveStateFlag(InSlotFlag);
        string[] ids = new string[Math.Max(LineupSlotCount, slots.cardIds == null ? 0 : slots.cardIds.Length)];
        for (int i = 0; i < ids.Length; i++) ids[i] = slots.CardAt(i) ?? "";
        ids[slot] = card == null ? "" : card.uid;
        slots.cardIds = ids;
        Card owner = string.IsNullOrEmpty(slots.ownerUid) ? null : storage.GetCard(slots.ownerUid);
        if (owner != null) owner.SetAttachedCardUid(card == null ? ProtocolLiterals.PlaceholderId : card.uid, slot);
        if (card != null) card.AddStateFlag(InSlotFlag);
    }

    // The slot book's support slots: the lineup its slot view handed over,
    // when it is a card's support slots.
    public static LineupRecord SlotBookLineup()
    {
        LineupRecord slots = IntensifyManager.GetInstance().lineup;
        return slots != null && !string.IsNullOrEmpty(slots.ownerUid) ? slots : null;
    }

    // The slot book's confirm: a card standing in the slot is to be
    // replaced, so the list of the cards to put in its place opens; another
    // card (the one chosen there) goes into the slot.
    private void ConfirmSlot()
    {
        Card card = CurrentCard();
        IntensifyManager intensify = IntensifyManager.GetInstance();
        LineupRecord slots = SlotBookLineup();
        if (card == null || slots == null || card.IsMainCard()) { MaskWindow.Unlock(); return; }
        if (card.HasStateFlag(InSlotFlag))
        {
            CloseWindow();
            intensify.ClearMaterials();
            IntensifyCardChooseWindow.Open(CardBookSlotItem.BookListKind, CardBookSlotItem.BookListMode);
            return;
        }
        Card pending = intensify.chosenCard ?? card;
        int slot = intensify.lineupSlot;
        CardBookWindow self = this;
        PortRegistry.get_Instance().GetPort<CardSlotPort>().Access(slot + 1, slots.ownerUid, pending.uid, delegate(bool ok)
        {
            if (!ok) { MaskWindow.Unlock(); return; }
            PlaceInSlot(slots, slot, pending);
            intensify.chosenCard = null;
            if (!self.isDestroyed) self.CloseWindow();
        });
    }

    // The slot book's take-out: the slot is emptied through the server.
    private void TakeOutOfSlot()
    {
        Card card = CurrentCard();
        LineupRecord slots = SlotBookLineup();
        if (card == null || slots == null || !card.HasStateFlag(InSlotFlag)) { MaskWindow.Unlock(); return; }
        int slot = IntensifyManager.GetInstance().lineupSlot;
        CardBookWindow self = this;
        PortRegistry.get_Instance().GetPort<CardSlotPort>().Access(slot + 1, slots.ownerUid, ProtocolLiterals.PlaceholderId, delegate(bool ok)
        {
            if (!ok) { MaskWindow.Unlock(); return; }
            PlaceInSlot(slots, slot, null);
            if (!self.isDestroyed) self.CloseWindow();
        });
    }

    // The lineup a book of this mode shows, or none.
    public static LineupRecord LineupFor(int mode)
    {
        if (mode == FromLineupMode) return IntensifyManager.GetInstance().lineup;
        if (IsViewedPlayerMode(mode))
        {
            ViewedPlayer viewed = ChatManager.GetInstance().viewedPlayer;
            return viewed == null ? null : viewed.lineup;
        }
        if (mode != TeamMode) return null;
        Army army = ArmyManager.GetInstance().FirstArmy();
        if (army == null || army.mainUids == null) return null;
        string[] ids = new string[LineupSlotCount];
        for (int i = 0; i < ids.Length; i++)
            ids[i] = i < army.mainUids.Length && Army.IsFilled(army.mainUids[i]) ? army.mainUids[i] : "";
        return new LineupRecord { cardIds = ids };
    }

    // The lineup page: its slots are made once from the slot prefab, side by
    // side, and each is aimed at its place of the lineup.
    public void ShowLineupPage()
    {
        ShowCardButtons();
        lineup = LineupFor(mode);
        if (ShowsSupportSlots(mode))
        {
            Card shown = CurrentCard();
            lineup = shown != null && ShowsOwnMainCard() ? SupportLineup(shown) : null;
        }
        if (lineupPage == null) return;
        lineupPage.SetActive(lineup != null);
        if (lineup == null) return;
        if (lineupSlots == null)
        {
            passObj handle = LoadPrefab(SlotPrefab);
            if (handle == null || handle.prefab == null) { lineupPage.SetActive(false); return; }
            lineupSlots = new CardBookSlotItem[LineupSlotCount];
            for (int i = 0; i < LineupSlotCount; i++)
            {
                GameObject made = UIToolkitUtil.AddChild(lineupPage, handle.prefab);
                made.name = (i + 1).ToString();
                made.SetActive(true);
                made.transform.localPosition = new Vector3((i - (LineupSlotCount - 1) / 2f) * SlotSpacing, 0, 0);
                lineupSlots[i] = made.GetComponent<CardBookSlotItem>();
                // The page draws its slots at half size, between the stage
                // rows and the foot's buttons: their levels keep a size
                // that reads.
                foreach (Component level in made.GetComponentsInChildren(typeof(UITextLabel), true))
                    ReadableWords.Keep((UITextLabel)level, lineupPage.transform);
            }
        }
        for (int i = 0; i < lineupSlots.Length; i++)
            if (lineupSlots[i] != null) lineupSlots[i].Init(lineup, i, mode);
    }

    // A book with a way back only hides the window it covers, so that its
    // close can show that window again; one without closes it.
    public static void ShowCard(string uid, int mode, Action onClosed)
    {
        Action<CardBookWindow> setUp = delegate(CardBookWindow w)
        {
            Card held = string.IsNullOrEmpty(uid) ? null : StorageManager.GetInstance().GetCard(uid);
            w.cards = held == null ? null : new List<Card> { held };
            w.currentIndex = 0;
            w.cardUid = uid;
            w.mode = mode;
            w.onClosed = onClosed;
            w.ShowLineupPage();
            w.RefreshCard();
        };
        WindowManager windows = WindowManager.get_Instance();
        if (onClosed != null) windows.OpenWindowHidePreviousWithCallback(setUp);
        else windows.OpenWindowWithCallback(setUp);
    }

    // The book on a list of cards, starting at the given one: the main
    // menu's army slots open it on the first army's cards. A card that is
    // not in the list (an empty slot) starts the book at the list's first
    // card.
    public static void ShowCardList(List<Card> cards, Card start, int mode, int flag)
    {
        int index = cards == null || start == null ? -1 : cards.IndexOf(start);
        if (index < 0) index = 0;
        WindowManager.get_Instance().OpenWindowWithCallback<CardBookWindow>(delegate(CardBookWindow w)
        {
            w.onClosed = null;
            w.Init(cards, index, mode, flag);
        });
    }

    // The book on one card of a list, from a battle's way back; an index
    // outside the list shows no card.
    public void Init(List<Card> cards, int index, int mode, int flag)
    {
        this.cards = cards;
        currentIndex = index;
        cardUid = cards != null && index >= 0 && index < cards.Count && cards[index] != null ? cards[index].uid : null;
        this.mode = mode;
        bookFlag = flag;
        ShowLineupPage();
        RefreshCard();
    }

    [NonSerialized] public int bookFlag;

    public static void Show(Card card, int mode)
    {
        ShowCard(card, mode, null);
    }

    public override void CloseWindow()
    {
        base.CloseWindow();
        if (onClosed != null) onClosed();
    }
}

// Where the card book's action buttons stand for a mode: which are shown,
// the primary and left buttons' x (null: their prefab places), the
// primary's caption key and whether it is disabled.
public class CardBookActionLayout
{
    public bool left, second, primary, fourth, extra, right;
    public float? primaryX, leftX, secondX;
    public string primaryKey;
    public bool primaryDisabled;

    public const string ModeOneKey = "card_book_action_mode_1";
    public const string PutInKey = "card_book_action_put_in";
    public const string TakeOutKey = "card_book_action_take_out";
    public const string ModeSixteenKey = "card_book_action_mode_16";

    // can-train: level 3 and not a special object; can-awake: also not the
    // main card; not-special. The team-edit window open (mode 2), the
    // card's slot flag (mode 16).
    public static CardBookActionLayout For(int mode, bool canTrain, bool canAwake, bool notSpecial, bool teamEditOpen, bool isMainCard,
                                           bool inSlot)
    {
        CardBookActionLayout l = new CardBookActionLayout();
        switch (mode)
        {
            case 1:
                l.primary = true;
                l.primaryKey = ModeOneKey;
                l.primaryX = 0f;
                break;
            case 3:
                l.fourth = true;
                l.second = canAwake;
                if (canAwake)
                {
                    l.leftX = -160f;
                    l.secondX = 148f;
                }
                l.left = canTrain;
                l.extra = notSpecial;
                break;
            case 2:
                l.primaryKey = PutInKey;
                l.primary = true;
                l.primaryDisabled = isMainCard;
                if (teamEditOpen)
                {
                    l.primaryX = 0f;
                    break;
                }
                l.fourth = true;
                l.second = canAwake;
                l.primaryX = canAwake ? 204f : 148f;
                l.leftX = canAwake ? -198f : -160f;
                l.left = canTrain;
                l.extra = notSpecial;
                break;
            case 12:
                l.right = true;
                break;
            case 16:
                l.fourth = true;
                l.primary = true;
                l.second = inSlot;
                if (inSlot) l.primaryKey = PutInKey;
                else
                {
                    l.primaryKey = ModeSixteenKey;
                    l.primaryX = 148f;
                    l.leftX = -160f;
                }
                l.left = canTrain;
                l.extra = notSpecial;
                l.primaryDisabled = isMainCard;
                break;
        }
        return l;
    }
}
