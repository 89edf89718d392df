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

    public void Init(Card value, IntensifyPreview shown)
    {
        card = value;
        preview = shown;
        if (trainPanel == null || value == null || shown == null) return;
        // The rows read the training EXP the card has now.
        Card now = StorageManager.GetInstance().GetCard(value.uid) ?? value;
        trainPanel.ShowResultWithSound(now, AttrTrainResult.FromStep(shown, now));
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
