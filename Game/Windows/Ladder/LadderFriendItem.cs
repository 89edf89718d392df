// A friend's row of the ladder's friends: the name, with its
// fight and details buttons.
using System;
using NuvraEngine;

public class LadderFriendItem : BehaviourBase
{
    public UITextLabel nameLabel;
    [NonSerialized] public FriendInfo friend;

    public void SetFriend(FriendInfo info)
    {
        friend = info;
        if (nameLabel != null) nameLabel.text = info == null ? "" : info.name;
    }
}
