// Views that map screens put on their objects: the node of the goddess
// astrolabe screen with its requirement check, and the placement of the
// name plates that float above map characters.
using System;
using NuvraEngine;

// The node's button with its marker and label.
public interface INodeButton
{
    bool Shown { get; set; }
    bool Enabled { set; }
    bool MarkerShown { set; }
    string Label { set; }
}

public class AstrolabeNodeView : BehaviourBase
{
    // The guide step after which nodes without prerequisite take clicks.
    public const int OpeningGuideStep = 101007000;
    // Shown before the name of a node whose requirements are not all met.
    public const string UnmetPrefix = "[ff4040]!";
    public const string LevelKind = "level";
    public const string VipKind = "vip";
    public const string HonorKind = "honor";
    public const string FriendsKind = "friends";
    public const string AstrolabeKind = "astrolabe";

    // Whether the astrolabe manager counts the node open (its prerequisite
    // lit).
    public static Func<GoddessAstrolabeSample, bool> isNodeOpen = delegate { return false; };

    public INodeButton button;
    public object owner;
    public GoddessAstrolabeSample node;

    public GoddessAstrolabeSample GetNode() { return node; }

    public void Refresh()
    {
        if (button == null || node == null) return;
        if (node.prerequisiteStarId != 0)
        {
            if (isNodeOpen(node))
            {
                button.Shown = true;
                button.Enabled = true;
                button.MarkerShown = true;
                UpdateLabel();
            }
            else
            {
                button.Shown = false;
                button.Enabled = false;
            }
            return;
        }
        button.Shown = true;
        button.MarkerShown = true;
        button.Label = node.name;
        button.Enabled = GuideManager.GetInstance().IsStepPassed(OpeningGuideStep);
    }

    public void UpdateLabel()
    {
        if (button == null || node == null || !button.Shown || node.lit) return;
        int unmet = 0;
        foreach (AstrolabeStarCondition c in node.conditions)
            if (!IsRequirementMet(c)) unmet++;
        button.Label = unmet == 0 ? node.name : UnmetPrefix + node.name;
    }

    public static bool IsRequirementMet(AstrolabeStarCondition requirement)
    {
        Player player = PlayerManager.GetInstance().player;
        int value;
        switch (requirement.kind)
        {
            case LevelKind: value = player.level; break;
            case VipKind: value = player.vipLevel; break;
            case HonorKind: value = player.honorLevel; break;
            case FriendsKind: value = FriendsManager.GetInstance().GetFriendCount(); break;
            case AstrolabeKind: value = GoddessAstrolabeManager.GetInstance().value; break;
            default: return true;
        }
        return value >= GameUtil.ParseInt(requirement.threshold);
    }

    public void ShowDone()
    {
        if (button == null) return;
        button.Shown = true;
        button.Label = "";
        button.MarkerShown = false;
    }
}

// Where the name plates float: above the walker's screen point by a rise
// given for a 960-pixel-high screen and scaled to the real height.
public static class NamePlatePlacement
{
    public const float DesignHeight = 960f;
    public const float PlayerPlateRise = 110f;
    public const float LadderPlateRise = 150f;

    public static float Rise(float basePixels, float screenHeight)
    {
        return basePixels * screenHeight / DesignHeight;
    }

    // The plate's world position: the walker projected with the map camera,
    // raised, and turned back with the UI camera, at z = 0.
    public static Vector3 PlatePosition(Vector3 walker, float basePixels, float screenHeight,
        Func<Vector3, Vector3> mapWorldToScreen, Func<Vector3, Vector3> uiScreenToWorld)
    {
        Vector3 s = mapWorldToScreen(walker);
        s.y += Rise(basePixels, screenHeight);
        Vector3 w = uiScreenToWorld(s);
        w.z = 0;
        return w;
    }
}
