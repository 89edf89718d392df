// One slot of the turning card ring: a card's picture with its frame,
// quality frame, type mark, level, name, stars, badge and a pulsing bonus
// number, or a prop's picture alone. The ring tints it and sorts its depth
// by how near it stands.
using NuvraEngine;

public class RingCardButton : RingSlotButton
{
    public const string PicturePrefix = RoleView.IconPrefix;
    public const string BadgePrefix = "x";

    public UITextureImage portrait;
    public UIWidget frame;
    public UITextureImage qualityFrame;
    public GameObject extraMark;
    public UITextLabel badgeLabel;
    public UIWidget badge;
    public int baseDepth = 10;
    public int frameBaseDepth;

    public string GetUid() { return card == null ? NoUid : card.uid; }

    public void SetCard(Card value)
    {
        if (value == null) { Clear(); return; }
        gameObject.SetActive(true);
        card = value;
        DebugLog("ring slot: card icon " + value.GetIconId());
        Load(RoleView.IconPrefixBeside(nameLabel) + value.GetIconId(), portrait);
        Show(frame, true);
        // The badge parts keep the previous card's state when this one is
        // not flagged.
        if (value.isUnique)
        {
            if (badge != null)
            {
                badge.gameObject.SetActive(true);
                if (value.count > 0 && badgeLabel != null)
                {
                    badgeLabel.text = BadgePrefix + value.count;
                    badgeLabel.gameObject.SetActive(true);
                }
            }
            else if (badgeLabel != null) badgeLabel.gameObject.SetActive(false);
        }
        ShowQualityFrame(qualityFrame, value);
        if (extraMark != null) extraMark.SetActive(true);
        ShowDetails(value);
    }

    // A prop in the slot: its picture alone, and a trigger collider the
    // size of a card for taps on it.
    public void SetProp(Prop prop)
    {
        gameObject.SetActive(true);
        EnsureCollider();
        card = null;
        if (prop != null) Load(PicturePrefix + prop.GetIconId(), portrait);
        Show(frame, true);
    }

    public override void SetShade(int z)
    {
        float v = ShadeFor(z);
        Color c = new Color(v, v, v, 1f);
        if (portrait != null) portrait.color = c;
        if (badgeLabel != null && badge != null && badgeLabel.gameObject.activeSelf && badge.gameObject.activeSelf)
        {
            badgeLabel.color = c;
            badge.color = c;
        }
    }

    public override void SetDepth(int z)
    {
        if (portrait != null) portrait.depth = z + baseDepth;
        if (frame != null) frame.depth = z + frameBaseDepth;
        if (badgeLabel != null) badgeLabel.depth = z + baseDepth + 1;
        if (badge != null) badge.depth = z + baseDepth + 1;
    }

    public override void RedrawWidgets()
    {
        Toggle(frame);
        Toggle(portrait);
        Toggle(badgeLabel);
        Toggle(badge);
    }

    protected override void HideParts()
    {
        Show(portrait, false);
        Show(frame, false);
        Show(qualityFrame, false);
        HideDetails();
        if (extraMark != null) extraMark.SetActive(false);
    }

    // Hides the slot whose material the storage no longer holds.
    public void HideIfMaterialGone()
    {
        foreach (Card m in IntensifyManager.GetInstance().GetMaterials())
            if (m != null && StorageManager.GetInstance().GetCard(m.uid) == null) HideMarks();
    }

    public override void OnFrame()
    {
        if (bonusLabel != null && bonusLabel.gameObject.activeSelf) bonusLabel.alpha = ReadablePulseValue();
    }
}
