// One chain's entry of the beast collection: its icon, name and stage; a
// tap shows the chain's beast.
using System;
using NuvraEngine;

public class BeastCollectionItem : BeastEntryButton
{
    public UITextureImage icon;
    public UITextLabel nameLabel;
    public UITextLabel stageLabel;
    [NonSerialized] public BeastEvolve chain;
}
