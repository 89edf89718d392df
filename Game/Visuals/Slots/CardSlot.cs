// One card slot of the strengthening and skill-learning screens: the card's
// icon, quality frame, category, level, name, stars and pulsing bonus
// number, or a prop's icon in the card's place. A filled slot gets a
// trigger collider so the touch ray finds it; a tap on it takes its card
// out of the strengthening selection and refreshes the screen's slots.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class CardSlot : RingSlotButton
{
    public const string PropIconPrefix = ListItemButton.IconPrefix;
    public const int AdvanceMode = IntensifyCardWindow.AdvanceKind;

    public UIWidget portrait;
    public UIWidget overlayWidget;
    public UIWidget qualityFrame;
    public GameObject filledMarker;
    public int portraitDepthOffset = 10;
    public int overlayDepthOffset;

    public string GetCardUid() { return card == null ? NoUid : card.uid; }

    public bool HasCard() { return card != null; }

    public void SetCard(Card value)
    {
        // Callers empty a slot by HideMarks or Clear; a null card would
        // leave a half-painted slot, so it empties the slot instead.
        if (value == null)
        {
            EngineLog.LogWarning("card slot '" + gameObject.name + "': filled with no card; emptied");
            HideMarks();
            return;
        }
        gameObject.SetActive(true);
        EnsureCollider();
        card = value;
        // A slot that writes the card's name in its own label shows the
        // figure alone.
        Load(RoleView.IconPrefixBeside(nameLabel) + value.GetIconId(), portrait);
        if (overlayWidget != null) overlayWidget.gameObject.SetActive(true);
        ShowQualityFrame(qualityFrame, value);
        if (filledMarker != null) filledMarker.SetActive(true);
        ShowDetails(value);
    }

    // A prop's icon in the card's place; the labels, sprites, stars and
    // marker keep what they showed.
    public void SetProp(Prop prop)
    {
        gameObject.SetActive(true);
        EnsureCollider();
        card = null;
        if (prop != null) Load(PropIconPrefix + prop.GetIconId(), portrait);
        if (overlayWidget != null) overlayWidget.gameObject.SetActive(true);
    }

    protected override void HideParts()
    {
        Show(portrait, false);
        Show(overlayWidget, false);
        Show(qualityFrame, false);
        HideDetails();
        if (filledMarker != null) filledMarker.SetActive(false);
    }

    public override void SetDepth(int depth)
    {
        if (portrait != null) portrait.depth = depth + portraitDepthOffset;
        if (overlayWidget != null) overlayWidget.depth = depth + overlayDepthOffset;
    }

    public override void SetShade(int z)
    {
        float v = ShadeFor(z);
        if (portrait != null) portrait.color = new Color(v, v, v, 1f);
    }

    public override void RedrawWidgets()
    {
        Toggle(overlayWidget);
        Toggle(portrait);
    }

    public override void OnFrame()
    {
        if (bonusLabel != null && bonusLabel.GetInstanceID() != 0 && bonusLabel.gameObject.activeSelf) bonusLabel.alpha = ReadablePulseValue();
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        HandleStrengthenClick();
        MaskWindow.Unlock();
    }

    // A tap on the target's slot deselects the target (in an advance also
    // its first material), on a material's slot drops that material; either
    // way the slot empties and the screen redraws its slots.
    public void HandleStrengthenClick()
    {
        IntensifyManager m = IntensifyManager.GetInstance();
        if (card != null && m.IsSelectedCard(card))
        {
            m.selectedCard = null;
            EmptyIfMaterialsMissing();
            IntensifyCardWindow strengthen = ownerWindow as IntensifyCardWindow;
            if (strengthen != null && strengthen.kind == AdvanceMode)
            {
                if (!m.IsMaterialListEmpty())
                {
                    m.RemoveMaterial(m.materials[0]);
                    DropSelection(m);
                }
                else if (m.selectedCount != 0) DropSelection(m);
            }
            Clear();
        }
        else if (card != null && m.IsMaterial(card))
        {
            m.RemoveMaterial(card);
            HideMarks();
        }
        else if (m.selectedCount != 0)
        {
            DropSelection(m);
            HideMarks();
        }
        RefreshOwner();
    }

    private static void DropSelection(IntensifyManager m)
    {
        m.materials = null;
        m.selectedCount = 0;
    }

    public void EmptyIfMaterialsMissing()
    {
        List<Card> materials = IntensifyManager.GetInstance().materials;
        if (materials == null) return;
        foreach (Card c in materials.ToArray())
            if (c != null && StorageManager.GetInstance().GetCard(c.uid) == null) HideMarks();
    }

    // Only the three strengthening screens redraw their slots; a slot of
    // any other window (or of a class derived from one of them) does not.
    private void RefreshOwner()
    {
        if (ownerWindow == null) return;
        Type t = ownerWindow.GetType();
        if (t == typeof(IntensifyCardWindow)) ((IntensifyCardWindow)ownerWindow).RefreshSlots();
        else if (t == typeof(SkillUpLevelWindow)) ((SkillUpLevelWindow)ownerWindow).RefreshSlots(false);
        else if (t == typeof(MaincardStrengWindow)) ((MaincardStrengWindow)ownerWindow).RefreshSlots();
    }
}
