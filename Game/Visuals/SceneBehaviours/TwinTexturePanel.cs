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
        // The sides show pictures their opener loaded: each keeps its own
        // loaded while the panel shows it.
        BundleLoader.RemoveUserEverywhere(side.gameObject);
        side.mainTexture = picture;
        BundleLoader.HoldShown(picture, side.gameObject);
        if (picture == null) side.alpha = 0f;
    }

    public void Close()
    {
        if (openAnimation != null) openAnimation.Stop();
        gameObject.SetActive(false);
        if (leftTexture != null) leftTexture.alpha = 1f;
        if (rightTexture != null) rightTexture.alpha = 1f;
        GiveBack();
        Action closed = onClosed;
        if (closed != null) closed();
    }

    public void OnDestroy() { GiveBack(); }

    private void GiveBack()
    {
        if (leftTexture != null) BundleLoader.RemoveUserEverywhere(leftTexture.gameObject);
        if (rightTexture != null) BundleLoader.RemoveUserEverywhere(rightTexture.gameObject);
    }
}
