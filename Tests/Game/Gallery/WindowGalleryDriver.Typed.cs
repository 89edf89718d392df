// Windows a player meets with an input he types into: the chat's composer
// and the invitation's code box. Each is pictured as he sees it once he has
// typed, the words in its shown field; typed words are his own, so the
// emptiness judgement counts them as the window's data, not its frame.
using System;
using System.Collections.Generic;
using NuvraEngine;

public partial class WindowGalleryDriver
{
    private static readonly Dictionary<string, string> TypedOnReach = new Dictionary<string, string>
    {
        { "ChatSendMsgWindow", "Who joins the mine run tonight?" },
        { "InviteSendCodeWindow", "FIN7K2" },
    };

    // Types a window's line into its first shown field, as the player's
    // keyboard does, before the window is pictured.
    private static void TypeAsAPlayer(WindowBase w)
    {
        string words;
        if (w == null || w.isDestroyed || !TypedOnReach.TryGetValue(w.GetType().Name, out words)) return;
        foreach (UITextInput field in w.GetComponentsInChildren<UITextInput>(false))
            if (field.gameObject.activeInHierarchy)
            {
                field.value = words;
                return;
            }
    }
}
