// A card of another player's, as a ranking or fight screen shows it: the
// card is made from the server's summary of it (its sample, experience and
// two values) and painted as a card slot paints one. A tap closes the screen
// and asks the server for the card's details, which the card book shows.
using System;
using NuvraEngine;

public class RemoteCardButton : ButtonBase
{
    public const string FramePrefix = CardSlot.FramePrefix;
    public const string TypePrefix = CardSlot.TypePrefix;
    public const string EmptyPlaceKey = "remote_card_empty_place";
    public const string LevelPrefix = CardSlot.LevelPrefix;
    public const string BonusPrefix = CardSlot.BonusPrefix;
    // Before this tutorial step a tap shows nothing.
    public const int DetailGuideStep = 50001000;

    public UIWidget portrait;
    public UITextLabel nameLabel;
    public UIAtlasSprite typeSprite;
    public UIAtlasSprite qualitySprite;
    public UIWidget qualityFrame;
    public UITextLabel levelLabel;
    public UITextLabel bonusLabel;
    [NonSerialized] public string ownerId = "";
    [NonSerialized] public string cardId = "";
    [NonSerialized] public int extraValue;
    [NonSerialized] public Card card;
    public GameObject[] stars;

    public void SetOwnerIds(string owner, string id, int extra)
    {
        ownerId = owner ?? "";
        cardId = id ?? "";
        extraValue = extra;
    }

    // The level the summary's experience reaches on the sample's curve; 0
    // for a card the table does not know.
    public static int LevelOf(CardSample sample, long exp)
    {
        return sample == null ? 0 : LevelExpSampleManager.GetInstance().GetLevelForExpFrom(sample.expCurveSid, exp, 0);
    }

    // Paints the summary's card. A sample the card table does not know is
    // outside data: the button shows its plain frame, logs, and keeps no
    // card, so a tap asks for nothing.
    public void SetCardInfo(PvpOppInfoEntry summary)
    {
        card = null;
        CardSample sample = null;
        if (summary != null)
        {
            try { sample = CardSampleManager.GetInstance().GetSample(summary.sid); }
            catch (ConfigException) { sample = null; }
        }
        if (portrait != null) portrait.gameObject.SetActive(true);
        if (sample == null)
        {
            EngineLog.LogWarning("remote card: no card " + (summary == null ? "summary" : summary.sid.ToString()) + "; its frame stays plain");
            ShowPlain();
            return;
        }
        ShowMarks(true);
        if (levelLabel != null) levelLabel.text = LevelPrefix + LevelOf(sample, summary.value);
        card = CardManager.GetInstance().CreateCardBySidWithValues(summary.sid, summary.value3, summary.value4);
        card.SetExp(summary.value);
        int quality = card.GetQuality();
        Load(RoleView.IconPrefixBeside(nameLabel) + card.GetIconId(), portrait);
        if (qualitySprite != null) qualitySprite.spriteName = "";
        Load(FramePrefix + QualityManager.GetQualityCardSprite(quality), qualityFrame);
        CardTypeMark.Show(typeSprite, card.GetCardType());
        if (nameLabel != null) nameLabel.text = card.GetName();
        SetSpriteName(QualityManager.GetQualityCardSprite(quality));
        RefreshBonusLabel();
        ShowStars(sample.starCount);
    }

    // A place no card holds, or one whose card is unknown: the plain
    // frame, no texts and no card marks (a kind or a quality of no card
    // would stand loose on the frame).
    public void ShowPlain()
    {
        card = null;
        ShowMarks(false);
        Load(FramePrefix + QualityManager.GetQualityCardSprite(0), qualityFrame);
        if (nameLabel != null) nameLabel.text = "";
        if (levelLabel != null) levelLabel.text = "";
        if (bonusLabel != null) bonusLabel.gameObject.SetActive(false);
        ShowStars(0);
    }

    // A place no card holds: the plain frame, saying so in words.
    public void ShowEmptyPlace()
    {
        ShowPlain();
        if (nameLabel != null) nameLabel.text = TextTableManager.GetInstance().GetText(EmptyPlaceKey);
    }

    private void ShowMarks(bool on)
    {
        if (typeSprite != null && typeSprite.GetInstanceID() != 0) typeSprite.gameObject.SetActive(on);
        if (qualitySprite != null && qualitySprite.GetInstanceID() != 0) qualitySprite.gameObject.SetActive(on);
    }

    private static void Load(string bundle, UIWidget target)
    {
        UITextureImage image = target as UITextureImage;
        if (image == null) return;
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null) resources.LoadBundle(bundle, image);
    }

    public void RefreshBonusLabel() { RingSlotButton.ShowBonus(bonusLabel, card); }

    public void ShowStars(int n) { RingSlotButton.ShowStars(stars, n); }

    // The bonus pulses while it is shown; a panel switched off stops it.
    public override void OnFrame()
    {
        if (bonusLabel != null && bonusLabel.GetInstanceID() != 0 && bonusLabel.gameObject.activeSelf) bonusLabel.alpha = ReadablePulseValue();
    }

    // Whether a tap asks for the card's details now.
    public static bool AsksDetails(bool beforeGuideStep, Card shown) { return !beforeGuideStep && shown != null; }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        if (!AsksDetails(GuideManager.GetInstance().IsBeforeStep(DetailGuideStep), card))
        {
            MaskWindow.Unlock();
            return;
        }
        CardViewPort port = PortRegistry.get_Instance().GetPort<CardViewPort>();
        WindowBase owner = ownerWindow;
        if (owner != null) owner.PlayCloseAnimation();
        port.AccessFromWindow(ownerId, cardId, null, owner);
    }
}
