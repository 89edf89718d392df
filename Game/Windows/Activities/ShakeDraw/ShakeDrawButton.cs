// Every button of the shake draw page: what a click does is chosen by the
// button's name. The close button leaves the result for the main page and
// shows the notice window's page objects again; the friend button asks the
// met player for friendship. The goddess buttons open the paid-draw
// options, tick one, and start the paid draw of the ticked one.
using System;
using NuvraEngine;

public class ShakeDrawButton : ButtonBase
{
    public const string ShakeName = "shake";
    public const string CloseResultName = "closeResult";
    public const string FriendName = "friend";
    public const string GoddessName = "goddess";
    public const string BackName = "back";
    public const string PaidName = "paidDraw";
    public const string RowPrefix = "goddessRow";
    public const string LackGemsTextKey = "shake_lack_gems";
    public const string FriendsFullTextKey = "shake_friends_full";
    public const string FriendAskedTextKey = "shake_friend_asked";
    public const string CardStorageFullTextKey = "shake_cards_full";
    public const string BackTextKey = "shake_back";
    public const int CloseSound = 600014;

    [NonSerialized] public ShakeDrawView view;
    [NonSerialized] public WindowBase hostValue;
    [NonSerialized] public string playerId = "";

    public void SetOwner(ShakeDrawView owner, WindowBase value)
    {
        view = owner;
        hostValue = value;
        SetOwnerWindow(value);
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        if (view == null) return;
        TextTableManager texts = TextTableManager.GetInstance();
        string name = buttonName;
        if (name.StartsWith(RowPrefix, StringComparison.Ordinal))
        {
            ValueToggleRow row = GetComponent<ValueToggleRow>();
            if (row != null && !Ticked(row))
            {
                view.selectedGoddess = row.extra;
                if (row.toggle != null) row.toggle.value = true;
            }
            MaskWindow.Unlock();
            return;
        }
        switch (name)
        {
            case GoddessName:
                view.OpenGoddessSelect();
                break;
            case BackName:
                view.ShowMainPage();
                break;
            case PaidName:
                PaidDraw();
                break;
            case ShakeName:
                view.OnShake();
                break;
            case FriendName:
                if (FriendsManager.GetInstance().IsFriendListFull())
                    WindowManager.get_Instance().ShowMessageLine(texts.GetText(FriendsFullTextKey));
                else PortRegistry.get_Instance().GetPort<FriendPort>().AccessRequest(playerId, OnFriendRequestReply);
                break;
            case CloseResultName:
                if (StorageManager.GetInstance().CardStorageLacksRoom(1)) MessageWindow.Show(texts.GetText(CardStorageFullTextKey));
                WindowManager.get_Instance().ShowMessageLine(texts.GetText(BackTextKey));
                view.busy = false;
                SoundManager sounds = SoundManager.GetInstance();
                if (sounds != null) sounds.PlaySound(CloseSound);
                view.ShowMainPage();
                NoticeWindow notices = hostValue as NoticeWindow;
                if (notices != null) notices.ShowPageObjects();
                if (view.resultMode == ShakeDrawView.PaidMode && view.multiGrid != null) view.ClearGrid(view.multiGrid);
                break;
        }
        MaskWindow.Unlock();
    }

    // The rows the paid-draw button chooses from: the selection window's,
    // or the goddess page's for the page's own button.
    private static bool Ticked(ValueToggleRow row) { return row.toggle != null && row.toggle.value; }

    private ValueToggleRow[] Rows()
    {
        GoddessSelectWindow selection = hostValue as GoddessSelectWindow;
        return selection != null ? selection.optionRows : view.GoddessRows();
    }

    private void PaidDraw()
    {
        ValueToggleRow row = null;
        foreach (ValueToggleRow r in Rows())
            if (r != null && r.gameObject.activeSelf && Ticked(r)) { row = r; break; }
        if (row == null) return;
        if (PlayerManager.GetInstance().player.currency2 < row.count)
        {
            WindowBase holder = GetComponentInParent<WindowBase>();
            if (holder != null) holder.CloseWindow();
            MessageWindow.ShowAltConfirm(TextTableManager.GetInstance().GetText(LackGemsTextKey));
            return;
        }
        if (!view.CanDraw(row.value, ShakeDrawView.PaidMode)) return;
        view.busy = true;
        SoundManager sounds = SoundManager.GetInstance();
        if (sounds != null) sounds.PlaySound(ShakeDrawView.DrawSound);
        int count = row.value;
        ShakeDrawView owner = view;
        GoddessSelectWindow selection = GetComponentInParent<GoddessSelectWindow>();
        StartCoroutine(SceneLoader.DelayCall(delegate
        {
            if (owner == null) return;
            owner.Jitter();
            PortRegistry.get_Instance().GetPort<ShakeDrawPort>().AccessPaid(count, delegate
            {
                if (owner == null || owner.RefusedReply()) return;
                owner.PlayPaidDrawEffect();
                owner.resultMode = ShakeDrawView.PaidMode;
                if (selection != null && !selection.IsDestroyed()) selection.CloseWindow();
            });
        }, ShakeDrawView.FetchDelay));
    }

    public void OnFriendRequestReply()
    {
        UITextLabel label = GetComponentInChildren<UITextLabel>();
        if (label != null) label.text = TextTableManager.GetInstance().GetText(FriendAskedTextKey);
        SetDisabled(true);
    }
}
