// The choice between the two ways of advancing the strengthening's selected
// card: a spare card of the same group, picked from the card list, or the
// props the card's rule names for its next step. The first reports option 1
// and then that a choice was made; the second needs the card's rule record,
// which it hands to the strengthening window beneath before it reports
// option 2; a card without one, or whose rule takes no props for the step,
// is told so and the choice stays open. The cross answers nothing.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class EvolutionChooseWindow : WindowBase
{
    public const string CloseName = "close";
    public const string FirstName = "card";
    public const string SecondName = "props";
    // The options it reports: a spare card, the rule's props.
    public const int CardOption = 1;
    public const int PropOption = 2;
    public const string NoRuleKey = "evolution_choose_no_rule";
    public const string PropsTextKey = "strengthen_advance_props";
    public const string NoPropsTextKey = "strengthen_advance_no_props";

    public UITextLabel propsLabel;
    public ButtonBase propsButton;
    [NonSerialized] public Action onChosen;
    [NonSerialized] public Action<int> onChoice;
    // The rule record handed to the strengthening window by the second way.
    [NonSerialized] public CardRuleSample handedRule;
    // The props the selected card's next step takes; 0 when its rule takes
    // none.
    [NonSerialized] public int propAmount;
    // Set once an answer has been given, so a second tap gives none.
    [NonSerialized] public bool answered;

    private static Dictionary<string, int> buttons;

    private static Dictionary<string, int> Buttons()
    {
        if (buttons == null) buttons = new Dictionary<string, int>(3) { { CloseName, 0 }, { FirstName, 1 }, { SecondName, 2 } };
        return buttons;
    }

    public void Init(Action chosen, Action<int> choice)
    {
        onChosen = chosen;
        onChoice = choice;
        answered = false;
        Card card = IntensifyManager.GetInstance().GetSelectedCard();
        propAmount = card == null ? 0 : CardRuleTable.get_Instance().GetSurmountPropAmount(card);
        if (propsLabel != null)
            propsLabel.text = propAmount > 0 ? PropsNeededText(card, propAmount) : WindowManager.Text(NoPropsTextKey);
        if (propsButton != null)
        {
            // Props the player does not hold enough of cannot advance the
            // card: the way is shut and says so on a tap.
            int held = PropsHeld(card);
            bool shortOfProps = propAmount > 0 && held < propAmount;
            propsButton.offText = shortOfProps ? TextTableManager.GetInstance().GetTextWithTwoArgs(PropsShortKey, held, propAmount) : null;
            propsButton.SetDisabled(propAmount <= 0 || shortOfProps);
        }
    }

    // What the props' way takes, by the prop's name where its row is known:
    // "Takes 1 Breakthrough Stone (you hold 0)".
    public const string PropsNamedKey = "evolution_choose_props_named";

    public const string PropsShortKey = "evolution_choose_props_short";

    public static int PropsHeld(Card card)
    {
        int sid = card == null ? 0 : CardRuleTable.get_Instance().GetSurmountPropSid(card);
        return sid == 0 ? 0 : StorageManager.GetInstance().GetPropCount(sid);
    }

    public static string PropsNeededText(Card card, int amount)
    {
        int sid = CardRuleTable.get_Instance().GetSurmountPropSid(card);
        PropSampleManager props = PropSampleManager.GetInstance();
        if (sid == 0 || (props.IsRowMissing(sid) && !props.IsSampleCreated(sid)))
            return TextTableManager.GetInstance().GetTextWithOneArg(PropsTextKey, amount.ToString());
        Prop prop = PropManager.GetInstance().CreatePropBySid(sid);
        int held = StorageManager.GetInstance().GetPropCount(sid);
        return TextTableManager.GetInstance().GetTextWithThreeArgs(PropsNamedKey, amount, prop.GetName(), held);
    }

    public override void OnBegin()
    {
        GuideManager.GetInstance().ShowGuide();
        MaskWindow.Unlock();
    }

    public override void ButtonClicked(string name) { ClickGuarded("evolution choice", name, Clicked); }

    private void Clicked(string name)
    {
        int entry;
        if (answered || name == null || !Buttons().TryGetValue(name, out entry))
        {
            MaskWindow.Unlock();
            return;
        }
        switch (entry)
        {
            case 0:
                CloseWindow();
                return;
            case 1:
                answered = true;
                GuideManager.GetInstance().NextGuideStep();
                if (onChoice != null) onChoice(CardOption);
                if (onChosen != null) onChosen();
                CloseWindow();
                return;
            default:
                ChooseSecond();
                return;
        }
    }

    private void ChooseSecond()
    {
        Card card = IntensifyManager.GetInstance().GetSelectedCard();
        if (card == null)
        {
            MaskWindow.Unlock();
            return;
        }
        CardRuleSample rule = CardRuleTable.get_Instance().FindForCard(card);
        if (rule == null || propAmount <= 0)
        {
            WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(rule == null ? NoRuleKey : NoPropsTextKey));
            return;
        }
        answered = true;
        handedRule = rule;
        IntensifyCardWindow below = previousWindow as IntensifyCardWindow;
        if (below == null || below.isDestroyed) below = WindowManager.get_Instance().FindWindow<IntensifyCardWindow>();
        if (below != null && !below.isDestroyed) below.shownRule = rule;
        if (onChoice != null) onChoice(PropOption);
        CloseWindow();
        MaskWindow.Unlock();
    }
}
