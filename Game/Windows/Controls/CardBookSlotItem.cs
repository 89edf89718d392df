// One card slot of a lineup in the card book: the card with its quality
// back, level, stars and picture, or the add button of an open slot, or the
// locked-slot button with the slot's opening level, greyed when the lineup
// cannot take cards at all.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class CardBookSlotItem : BehaviourBase
{
    public const int CardState = 3;
    public const string LevelPrefix = "Lv.";
    // The card's picture drawn for the slot's width: its name reads there.
    // Every card of the card table has one; the content check names a card
    // without it, as it does for the card's large picture.
    public const string LineupCardPicturePrefix = "card_lineup/";
    public const string LevelChildName = "Level";
    public const string MissingCardText = "card book slot: the slot's card is not in storage";
    // Book modes and sid categories whose lineups take no cards here.
    public static readonly int[] ClosedModes = { 16, 5, 13, 11 };
    public static readonly int[] ClosedCategories = { 4, 3, 1 };

    public GameObject lockedButton;
    public UITextureImage pictureTexture;
    public UIAtlasSprite qualityBack;
    public UITextLabel levelLabel;
    public List<GameObject> stars = new List<GameObject>();
    public GameObject addButton;
    public GameObject cardButton;
    public GameObject lockMark;
    [NonSerialized] public LineupRecord lineup;
    [NonSerialized] public Card card;
    [NonSerialized] public int slotIndex;
    [NonSerialized] public int lookState;
    [NonSerialized] public bool slotOpen;
    [NonSerialized] public int bookMode;

    public void Init(LineupRecord record, int slot, int mode)
    {
        lineup = record;
        slotIndex = slot;
        bookMode = mode;
        Aim(cardButton);
        Aim(addButton);
        Refresh();
    }

    private void Aim(GameObject o)
    {
        ButtonBase b = o == null ? null : o.GetComponent<ButtonBase>();
        if (b == null) return;
        GameObject clicked = o;
        b.clickCallback = delegate { OnClick(clicked); };
    }

    private static void Show(GameObject o, bool shown) { if (o != null) o.SetActive(shown); }

    // Closed for this lineup whatever the player's level.
    public static bool IsClosedLineup(LineupRecord record, int mode)
    {
        if (Array.IndexOf(ClosedModes, mode) >= 0) return true;
        if (record == null) return false;
        if (record.fourthCategory) return true;
        SidCategoryManager categories = SidCategoryManager.GetInstance();
        foreach (int k in ClosedCategories) if (categories.IsInCategory(record.sid, k)) return true;
        return false;
    }

    public void Refresh()
    {
        slotOpen = false;
        card = null;
        string id = lineup == null ? null : lineup.CardAt(slotIndex);
        // An empty slot shows its add or locked button alone.
        Show(cardButton, !string.IsNullOrEmpty(id));
        if (!string.IsNullOrEmpty(id))
        {
            Show(addButton, false);
            Show(lockedButton, false);
            lookState = CardState;
            ChatManager chat = ChatManager.GetInstance();
            card = CardBookWindow.IsViewedPlayerMode(bookMode) && chat.viewedPlayer != null
                ? chat.GetViewedCard(id) : StorageManager.GetInstance().GetCard(id);
            if (card == null)
            {
                Log.Info(MissingCardText);
                Show(pictureTexture == null ? null : pictureTexture.gameObject, false);
                return;
            }
            if (qualityBack != null) qualityBack.spriteName = QualityManager.GetQualityBackSprite(card.GetQuality());
            if (levelLabel != null) levelLabel.text = LevelPrefix + card.GetLevel();
            ShowStars(card.GetStarCount());
            ResourcesManager r = ResourcesManager.get_Instance();
            if (r != null && pictureTexture != null) r.LoadBundle(LineupCardPicturePrefix + card.GetPictureId(), pictureTexture);
            Show(pictureTexture == null ? null : pictureTexture.gameObject, true);
            return;
        }
        lookState = 0;
        Show(addButton, false);
        Show(lockedButton, false);
        Show(pictureTexture == null ? null : pictureTexture.gameObject, false);
        if (IsClosedLineup(lineup, bookMode))
        {
            Show(lockedButton, true);
            SetDisabledLook(true);
            return;
        }
        UnlockLevelSample slots = UnlockLevelSampleManager.GetInstance().GetSample(UnlockLevelSampleManager.TeamSlotsId);
        if (slots.IsSlotOpen(slotIndex, PlayerManager.GetInstance().player.level))
        {
            slotOpen = true;
            Show(addButton, true);
            return;
        }
        Show(lockedButton, true);
        SetDisabledLook(false);
        Transform number = lockedButton == null ? null : lockedButton.transform.Find(LevelChildName);
        UITextLabel levelText = number == null ? null : number.GetComponent<UITextLabel>();
        if (levelText != null) levelText.text = LevelPrefix + GameUtil.FormatNumber(slots.values[slotIndex]);
    }

    public void SetDisabledLook(bool disabled)
    {
        ButtonBase b = lockedButton == null ? null : lockedButton.GetComponent<ButtonBase>();
        if (b != null) b.SetDisabled(disabled);
        Show(lockMark, disabled);
    }

    public void ShowStars(int n)
    {
        for (int i = 0; i < stars.Count; i++) Show(stars[i], i < n);
    }

    // The book's card list kind and mode for a card of a lineup slot.
    public const int BookListKind = 6;
    public const int BookListMode = 2;

    // Hands the slot and its lineup to the strengthening state, drops the
    // materials chosen before and tells the list to open.
    public void PrepareIntensify(out IntensifyOpenRecord record)
    {
        IntensifyManager intensify = IntensifyManager.GetInstance();
        intensify.lineupSlot = slotIndex;
        intensify.lineup = lineup;
        intensify.ClearMaterials();
        record.kind = BookListKind;
        record.mode = BookListMode;
    }

    public void OnClick(GameObject clicked)
    {
        if (clicked != null && clicked == cardButton && card != null)
        {
            IntensifyManager intensify = IntensifyManager.GetInstance();
            intensify.lineupSlot = slotIndex;
            intensify.lineup = lineup;
            ChatManager chat = ChatManager.GetInstance();
            // In a book already opened from a lineup, a card of the lineup
            // opens the card list the book's next card is picked from.
            if (bookMode == CardBookWindow.FromLineupMode)
            {
                IntensifyOpenRecord record;
                PrepareIntensify(out record);
                IntensifyCardChooseWindow.Open(record.kind, record.mode);
            }
            else if (bookMode == 3 || bookMode == 2) CardBookWindow.Show(card, CardBookWindow.FromLineupMode);
            else if (chat.viewedPlayer != null && chat.GetViewedCard(card.uid) != null) CardBookWindow.ShowCard(card.uid, CardBookWindow.ViewedCardMode, null);
            else CardBookWindow.Show(card, bookMode);
            return;
        }
        // Only the player's own team takes a chosen card; a looked-at
        // player's team is not the player's to fill.
        if (clicked != null && clicked == addButton && slotOpen && !CardBookWindow.IsViewedPlayerMode(bookMode))
        {
            CardBookSlotItem item = this;
            WindowManager.get_Instance().OpenPopupWithCallback<CardChooseWindow>(delegate(CardChooseWindow w) { w.Init(item); });
            return;
        }
        MaskWindow.Unlock();
    }
}
