// The edit panel's input: a tap on one of the panel's two choices fills it
// with the text that choice edits, the declaration for its own button and
// the notice for any other.
using System;
using NuvraEngine;

public class GuildNoticeInput : BehaviourBase
{
    public const string DeclarationName = GuildMainJoinWindow.EditPanelDeclarationName;

    public UITextInput input;

    public void OnClick(string name)
    {
        Guild g = GuildManager.GetInstance().guild;
        if (input != null) input.value = g == null ? "" : name == DeclarationName ? g.declaration : g.notice;
        MaskWindow.Unlock();
    }
}
