// One chain's entry of the beast collection: its icon, name and stage.
using System;
using NuvraEngine;

public class BeastCollectionItem : MonoBehaviour
{
    public UITextureImage icon;
    public UITextLabel nameLabel;
    public UITextLabel stageLabel;
    [NonSerialized] public BeastEvolve chain;
}
