// What a card strengthening did: a row for each trained attribute with its
// bar, its training level and its bonus before and after, under a pulsing
// marker. Its close makes the card the strengthening's
// selected card again and gives the strengthening window beneath its
// buttons back.
using System;
using NuvraEngine;

public class AttributeUpSuccessWindow : TitledWindow
{
    public const string TitleKey = "card_intensify_success_title";

    public const string EffectPrefab = "Effect/UiEffect/cardLevelUp";

    public AttrTrainPanel trainPanel;
    public UIWidget pulseWidget;
    [NonSerialized] public Card card;
    [NonSerialized] public IntensifyPreview preview;

    public override string TitleTextKey { get { return TitleKey; } }

    // The line of what the strengthening added to the card's attributes.
    public UITextLabel diffLabel;
    public const string GainSeparator = "   ";
    public const string NoGainKey = "card_intensify_no_attr_gain";
    public static readonly string[] AttrKeys = { AttrChange.AttackLabelTextKey, AttrChange.HpLabelTextKey, AttrChange.DefenseLabelTextKey,
                                                 AttrChange.MagicLabelTextKey, AttrChange.AgileLabelTextKey };

    public void Init(Card value, IntensifyPreview shown) { Init(value, shown, null); }

    public void Init(Card value, IntensifyPreview shown, CardAttrDiff diff)
    {
        if (diffLabel != null) diffLabel.text = GainText(diff);
        card = value;
        preview = shown;
        if (trainPanel == null || value == null || shown == null) return;
        // The rows read the training EXP the card has now.
        Card now = StorageManager.GetInstance().GetCard(value.uid) ?? value;
        trainPanel.ShowResultWithSound(now, AttrTrainResult.FromStep(shown, now));
    }

    // Each attribute the change raised or lowered, by its name and the
    // difference; a change that moved none says so.
    public static string GainText(CardAttrDiff diff)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        if (diff == null || diff.diffAttr == null) return "";
        CardAttr d = diff.diffAttr;
        int[] values = { d.attack, d.hp, d.defense, d.magic, d.agile };
        System.Collections.Generic.List<string> parts = new System.Collections.Generic.List<string>();
        for (int i = 0; i < values.Length; i++)
            if (values[i] != 0)
                parts.Add(texts.GetText(AttrKeys[i]) + " " + (values[i] > 0 ? "+" : "") + values[i].ToString(System.Globalization.CultureInfo.InvariantCulture));
        return parts.Count == 0 ? texts.GetText(NoGainKey) : string.Join(GainSeparator, parts.ToArray());
    }

    protected virtual void Update()
    {
        if (pulseWidget != null && pulseWidget.gameObject.activeSelf) pulseWidget.alpha = BehaviourBase.PulseValue();
    }

    // The common effect under `parent`, in front of the window.
    public void AttachEffect(GameObject parent)
    {
        passObj loaded = LoadPrefab(EffectPrefab);
        if (parent == null || loaded == null || loaded.prefab == null) return;
        GameObject made = UIToolkitUtil.AddChild(parent, loaded.prefab);
        made.transform.localScale = Vector3.one;
        made.transform.localPosition = new Vector3(0f, 0f, -600f);
    }

    public override void ButtonClicked(string name)
    {
        if (name == CloseButton && card != null) IntensifyManager.GetInstance().SetSelectedCard(card);
        base.ButtonClicked(name);
        if (name != CloseButton) return;
        RefreshStrengthening();
    }

    // The strengthening windows beneath show the fresh selection again.
    public static void RefreshStrengthening()
    {
        WindowManager windows = WindowManager.get_Instance();
        WindowBase host = windows.FindWindow<IntensifyCardWindow>();
        if (host == null) host = windows.FindWindow<MaincardStrengWindow>();
        if (host == null) host = windows.FindWindow<SkillUpLevelWindow>();
        CardPanelOwner.DisableActions(host, false);
        CardPanelOwner.Refresh(host);
    }
}
