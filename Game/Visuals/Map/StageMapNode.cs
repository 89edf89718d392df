using System;
using NuvraEngine;

// One stage position of the map: its name label and the value its map
// hands every node.
public class StageMapNode : MonoBehaviour
{
    public UITextLabel label;
    [NonSerialized] public object owner;
}
