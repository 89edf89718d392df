// One chain's entry of the beast collection: its icon, name and stage; a
// tap shows the chain's beast, its show button (an owned beast's) the
// beast at full size.
using System;
using NuvraEngine;

public class BeastCollectionItem : BeastEntryButton
{
    public UITextureImage icon;
    public UITextLabel nameLabel;
    public UITextLabel stageLabel;
    public BeastShowButton showButton;
    [NonSerialized] public BeastEvolve chain;
}
