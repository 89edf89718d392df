// The sprites a sprite-swap control shows per state; the normal state shows
// the graphic's own sprite.
using System;

namespace NuvraEngine.UI
{
    [Serializable]
    public struct StateSprites
    {
        [SerializeField] private Sprite spriteWhenHighlighted;
        [SerializeField] private Sprite spriteWhenPressed;
        [SerializeField] private Sprite spriteWhenDisabled;

        public Sprite SpriteWhenHighlighted { get { return spriteWhenHighlighted; } set { spriteWhenHighlighted = value; } }
        public Sprite SpriteWhenPressed { get { return spriteWhenPressed; } set { spriteWhenPressed = value; } }
        public Sprite SpriteWhenDisabled { get { return spriteWhenDisabled; } set { spriteWhenDisabled = value; } }
    }
}
