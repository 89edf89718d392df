// Small rows of the card and ladder windows: a card bond's description, a
// list of prizes under a title, a ladder battle record, and the control
// that turns a model while it is dragged.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class FetterInfoRow : MonoBehaviour
{
    public const string MemberTextKey = "fetter_members";
    public const string SeparatorKey = "fetter_separator";
    public const string InTeamNameKey = "fetter_member_in_team";
    public const string OutOfTeamNameKey = "fetter_member_out_of_team";
    public const string ActiveSprite = "fetter_active";
    public const string InactiveSprite = "fetter_inactive";

    public UITextLabel nameLabel;
    public UIWidget backWidget;
    public UIAtlasSprite stateSprite;
    public UITextLabel descriptionLabel;

    // Without a team no bond is active.
    public static bool IsActive(FettersSample fetter, Army lineup)
    {
        return fetter != null && lineup != null && fetter.IsSatisfiedBy(lineup);
    }

    public void Show(FettersSample fetter, int cardSid, Army lineup)
    {
        if (fetter == null) return;
        TextTableManager texts = TextTableManager.GetInstance();
        List<string> names = new List<string>();
        foreach (int sid in fetter.memberSids)
        {
            if (sid == cardSid) continue;
            CardSample member = CardSampleManager.GetInstance().GetSample(sid);
            string name = member == null ? sid.ToString() : member.name;
            bool inTeam = lineup != null && ArmyManager.ArmyContainsSample(sid, lineup);
            names.Add(texts.GetTextWithOneArg(inTeam ? InTeamNameKey : OutOfTeamNameKey, name));
        }
        bool active = IsActive(fetter, lineup);
        if (nameLabel != null)
        {
            nameLabel.color = active ? GameColors.Gold : GameColors.Grey60;
            nameLabel.effectColor = active ? GameColors.DeepBrown : GameColors.Black;
            nameLabel.text = fetter.name;
        }
        if (backWidget != null) backWidget.color = active ? GameColors.White : GameColors.Grey50;
        if (stateSprite != null) stateSprite.spriteName = active ? ActiveSprite : InactiveSprite;
        if (descriptionLabel != null)
            descriptionLabel.text = texts.GetTextWithOneArg(MemberTextKey, string.Join(texts.GetText(SeparatorKey), names.ToArray())) + fetter.description;
    }
}

// A model view's drag: it turns the view's body while the user drags and
// nudges the model against the drag.
public class DragRotateControl : MonoBehaviour
{
    public const int GuideHoldStep = 101007000;
    public const float TorqueFactor = 0.02f;
    public const float NearNudge = 0.004f;
    public const float FarNudge = 0.007f;

    public DragModelView view;
    public Rigidbody body;
    public Vector3 torque;
    public bool enabledTurn = true;

    // The torque and the model's move of one drag delta, by the view's mode.
    public static Vector3 TorqueOf(Vector2 delta) { return new Vector3(delta.y * TorqueFactor, -delta.x * TorqueFactor, 0); }

    public static Vector3 NudgeOf(Vector2 delta, int mode)
    {
        float f = mode == 1 ? NearNudge : FarNudge;
        return -new Vector3(delta.x * f, delta.y * f, 0);
    }

    void OnDrag(Vector2 delta)
    {
        if (GuideManager.GetInstance().IsCurrentStep(GuideHoldStep) || view == null) return;
        view.dragging = true;
        torque = TorqueOf(delta);
        if (view.model != null) view.model.transform.localPosition += NudgeOf(delta, view.mode);
    }

    void FixedUpdate()
    {
        if (enabledTurn && body != null && view != null && view.dragging) body.AddRelativeTorque(torque);
    }

    public void SetEnabled(bool on) { enabledTurn = on; }

    public bool IsEnabled() { return enabledTurn; }

    public void SetBody(GameObject o) { body = o == null ? null : o.GetComponent<Rigidbody>(); }
}

// The model view a drag turns: its dragging flag, its mode and its model.
public class DragModelView : MonoBehaviour
{
    public bool dragging;
    public int mode;
    public GameObject model;

    void OnPress(bool down) { if (!down) dragging = false; }
}

// A titled row of prize icons, each with the goods' name under it.
public class AwardListRow : BehaviourBase
{
    public const string NameObjectName = "Name";
    public const string DecorationName = "Decoration";
    public static readonly Vector3 NamePlace = new Vector3(0, -60, 0);
    public static readonly Vector3 DecorationPlace = new Vector3(10, -62, 0);

    public UITextLabel titleLabel;
    public UIChildLayout itemGrid;
    public GameObject itemPrefab;
    public GameObject namePrefab;
    public GameObject decorationPrefab;
    public WindowBase ownerWindow;

    public void Show(string title, PrizeSample[] prizes)
    {
        if (titleLabel != null) titleLabel.text = title ?? "";
        if (itemGrid == null) return;
        for (int c = itemGrid.transform.childCount - 1; c >= 0; c--)
        {
            Transform child = itemGrid.transform.GetChild(c);
            child.parent = null;
            Destroy(child.gameObject);
        }
        if (prizes != null && itemPrefab != null)
            for (int i = 0; i < prizes.Length; i++)
            {
                if (prizes[i] == null) continue;
                GameObject item = UIToolkitUtil.AddChild(itemGrid.gameObject, itemPrefab);
                item.SetActive(true);
                item.name = GameUtil.FormatNumber(i + 1);
                GoodsIconButton icon = item.GetComponent<GoodsIconButton>();
                if (icon != null)
                {
                    icon.SetOwnerWindow(ownerWindow);
                    icon.SetPrize(prizes[i], prizes[i].num);
                    icon.SetMarkVisible(false);
                }
                if (namePrefab != null)
                {
                    GameObject name = UIToolkitUtil.AddChild(item, namePrefab);
                    name.name = NameObjectName;
                    name.SetActive(true);
                    name.transform.localPosition = NamePlace;
                    UITextLabel l = name.GetComponent<UITextLabel>();
                    if (l != null) l.text = GoodsIconButton.LabelNameOf(prizes[i]);
                }
                if (decorationPrefab != null)
                {
                    GameObject deco = UIToolkitUtil.AddChild(item, decorationPrefab);
                    deco.name = DecorationName;
                    deco.SetActive(true);
                    deco.transform.localPosition = DecorationPlace;
                }
            }
        itemGrid.Reposition();
    }
}

// One battle of the ladder's record.
public class LadderBattleRecord
{
    public int id;
    public long time;
    public bool won;
    public int value;
    public int vipLevel;
    public string name = "";
}

public class LadderRecordRow : MonoBehaviour
{
    public const string DateFormatKey = "ladder_record_date";
    public const string WonFirstKey = "ladder_record_won_1";
    public const string WonSecondKey = "ladder_record_won_2";
    public const string LostFirstKey = "ladder_record_lost_1";
    public const string LostSecondKey = "ladder_record_lost_2";
    public const string ValuePrefix = "+";

    public UITextLabel dateLabel;
    public UITextLabel firstLabel;
    public UITextLabel secondLabel;
    public UITextLabel valueLabel;
    public GameObject noValueObject;
    public UIAtlasSprite vipSprite;
    public ButtonBase button;
    [NonSerialized] public Action<int> callback;
    [NonSerialized] public int recordId;

    public void Set(LadderBattleRecord record, Action<int> callback)
    {
        this.callback = callback;
        if (record == null) return;
        recordId = record.id;
        TextTableManager texts = TextTableManager.GetInstance();
        if (dateLabel != null) dateLabel.text = TimeKit.FormatDate(record.time, texts.GetText(DateFormatKey));
        if (firstLabel != null) firstLabel.text = texts.GetText(record.won ? WonFirstKey : LostFirstKey);
        if (secondLabel != null) secondLabel.text = texts.GetTextWithOneArg(record.won ? WonSecondKey : LostSecondKey, record.value);
        if (valueLabel != null) valueLabel.text = ValuePrefix + record.value;
        if (noValueObject != null) noValueObject.SetActive(record.value <= 0);
        if (vipSprite != null)
        {
            vipSprite.gameObject.SetActive(record.vipLevel > 0);
            if (record.vipLevel > 0) vipSprite.spriteName = PlayerEntryButton.VipPattern + record.vipLevel;
        }
        if (button != null) button.clickCallback = delegate { if (this.callback != null) this.callback(recordId); };
    }
}
