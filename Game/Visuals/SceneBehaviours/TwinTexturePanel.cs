// Two pictures side by side, opened by the panel's own animation. A side
// without a picture stays transparent; the close (run by name from the
// panel's prefab) hides the panel, makes both sides opaque again and tells
// whoever opened it.
using System;
using NuvraEngine;

public class TwinTexturePanel : MonoBehaviour
{
    public const string CloseName = "Close";

    public Animation openAnimation;
    public GameObject spare;
    public UITextureImage leftTexture;
    public UITextureImage rightTexture;
    [NonSerialized] public Action onClosed;

    public void Show(Texture left, Texture right, Action closed)
    {
        onClosed = closed;
        gameObject.SetActive(true);
        Fill(leftTexture, left);
        Fill(rightTexture, right);
        if (openAnimation != null) openAnimation.Play();
    }

    private static void Fill(UITextureImage side, Texture picture)
    {
        if (side == null) return;
        side.mainTexture = picture;
        if (picture == null) side.alpha = 0f;
    }

    public void Close()
    {
        if (openAnimation != null) openAnimation.Stop();
        gameObject.SetActive(false);
        if (leftTexture != null) leftTexture.alpha = 1f;
        if (rightTexture != null) rightTexture.alpha = 1f;
        Action closed = onClosed;
        if (closed != null) closed();
    }
}
