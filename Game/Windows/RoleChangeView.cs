// The card slot of the card change and exchange screens: one card, card
// sample or prize with its icon, quality sprite, type name and level; a tap
// runs the owner's callback and moves the tutorial on, and the detail opens
// the card book over the owner.
using System;
using NuvraEngine;

public class RoleChangeView : MonoBehaviour
{
    public const string SampleLevelKey = "role_change_sample_level";

    public UIWidget inTeamMark;
    public UITextureImage iconTexture;
    public UIAtlasSprite qualitySprite;
    public UIAtlasSprite secondFrameSprite;
    public UIWidget decorationA;
    public UIWidget decorationB;
    public UITextLabel typeLabel;
    public UITextLabel levelLabel;
    public bool suppressInTeamMark = true;
    public int detailMode = RoleView.DefaultDetailMode;

    [NonSerialized] public Card card;
    [NonSerialized] public CardSample cardSample;
    [NonSerialized] public PrizeSample prize;
    [NonSerialized] public Action<RoleChangeView, object> clickCallback;
    [NonSerialized] public WindowBase ownerWindow;

    public void SetCard(Card value, WindowBase owner, Action<RoleChangeView, object> callback)
    {
        card = value;
        ownerWindow = owner;
        clickCallback = callback;
        Refresh();
    }

    public void SetSample(CardSample sample, WindowBase owner, Action<RoleChangeView, object> callback)
    {
        cardSample = sample;
        ownerWindow = owner;
        clickCallback = callback;
        Refresh();
    }

    public void SetPrize(PrizeSample value)
    {
        prize = value;
        if (prize == null) return;
        Load(prize.GetIconPath());
        if (qualitySprite != null) qualitySprite.spriteName = QualityManager.GetQualityCardSprite(prize.GetQuality());
    }

    public void RefreshFromStorage()
    {
        if (card == null) return;
        Card stored = StorageManager.GetInstance().GetCard(card.uid);
        if (stored == null) return;
        card = stored;
        Refresh();
    }

    public void Refresh()
    {
        if (card != null)
        {
            ArmyManager army = ArmyManager.GetInstance();
            bool inTeam = (army.mainUidCache != null && army.mainUidCache.Contains(card.uid))
                || (army.substituteUidCache != null && army.substituteUidCache.Contains(card.uid));
            Show(inTeamMark, !suppressInTeamMark && inTeam);
            Load(RoleView.IconPrefix + card.GetIconId());
            ClearSecondFrame();
            SetQuality(card.GetQuality());
            Show(decorationA, true);
            Show(decorationB, true);
            SetLabel(typeLabel, CardManager.GetInstance().GetCardTypeName(card.GetCardType()));
            SetLabel(levelLabel, RoleView.LevelPrefix + card.level);
        }
        else if (cardSample != null)
        {
            Show(inTeamMark, false);
            Load(RoleView.IconPrefix + cardSample.iconId);
            ClearSecondFrame();
            SetQuality(cardSample.quality);
            SetLabel(typeLabel, CardManager.GetInstance().GetCardTypeName(cardSample.cardType));
            SetLabel(levelLabel, TextTableManager.GetInstance().GetText(SampleLevelKey));
        }
    }

    private void ClearSecondFrame()
    {
        if (secondFrameSprite == null) return;
        secondFrameSprite.spriteName = "";
        secondFrameSprite.gameObject.SetActive(true);
    }

    private void SetQuality(int quality)
    {
        if (qualitySprite == null) return;
        qualitySprite.spriteName = QualityManager.GetQualityCardSprite(quality);
        qualitySprite.gameObject.SetActive(true);
    }

    private static void SetLabel(UITextLabel label, string text)
    {
        if (label == null) return;
        label.text = text;
        label.gameObject.SetActive(true);
    }

    private static void Show(UIWidget w, bool on)
    {
        if (w != null) w.gameObject.SetActive(on);
    }

    private void Load(string name)
    {
        if (iconTexture == null) return;
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null) resources.LoadBundle(name, iconTexture);
    }

    public void OnClick(object argument)
    {
        if (clickCallback != null) clickCallback(this, argument);
        GuideManager.GetInstance().NextGuideStep();
    }

    // The event camera's tap.
    public void OnClick() { OnClick(null); }

    public void ShowCardDetail()
    {
        if (card == null) return;
        WindowBase owner = ownerWindow;
        CardBookWindow.ShowCard(card, detailMode, delegate { if (owner != null && !owner.isDestroyed) owner.ShowWindow(); });
        if (owner != null) owner.PlayCloseAnimation();
    }
}
