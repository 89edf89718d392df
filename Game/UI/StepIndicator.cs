// Shows a level as a row of sprites: the last n show the reached sprite,
// the others the empty one.
public class StepIndicator : BehaviourBase
{
    public const int Steps = 4;
    // The game's common empty and full stars.
    public const string EmptySprite = "star_empty";
    public const string ReachedSprite = "star";

    public UIAtlasSprite[] sprites = new UIAtlasSprite[0];

    public void SetLevel(int n)
    {
        for (int i = 0; i < sprites.Length; i++)
            sprites[i].spriteName = i < Steps - n ? EmptySprite : ReachedSprite;
    }
}
