// One chain's entry of the beast collection: its icon, name and stage. An
// entry of a chain the player owns no stage of takes taps and shows the
// chain's first stage.
using System;
using NuvraEngine;

public class BeastCollectionItem : BeastCardButton
{
    public UITextureImage icon;
    public UITextLabel nameLabel;
    public UITextLabel stageLabel;
    [NonSerialized] public BeastEvolve chain;
}
