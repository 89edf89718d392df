// A picture with a caption that slides in, stays 1.5 s and closes itself.
using System;
using NuvraEngine;

public class MessageTextureWindow : WindowBase
{
    public UITextureImage picture;
    public UITextLabel caption;
    public UIWidget frame;
    // The dark plate the caption stands on, sized to its words, so that the
    // caption reads over whatever screen it slides in over.
    public UIWidget captionPlate;
    public const int PlateMarginX = 12;
    public const int PlateMarginY = 6;
    public float displayTime = 1.5f;
    public float startY = -300f;
    public float endY = 0f;
    [NonSerialized] public string pictureName;
    [NonSerialized] public string captionText;

    public void Init(string image, string text)
    {
        captionText = text;
        pictureName = image;
        if (caption != null) caption.text = text;
        FitPlate();
        if (picture == null)
        {
            Close();
            return;
        }
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null) resources.LoadBundle(image, picture);
        if (frame != null) frame.height = picture.height + 10;
    }

    private void FitPlate()
    {
        if (captionPlate == null || caption == null) return;
        bool shown = !string.IsNullOrEmpty(caption.text);
        captionPlate.gameObject.SetActive(shown);
        if (!shown) return;
        Vector2 printed = caption.printedSize;
        captionPlate.width = (int)Math.Ceiling(printed.x) + 2 * PlateMarginX;
        captionPlate.height = (int)Math.Ceiling(printed.y) + 2 * PlateMarginY;
    }

    public void InitWithOffsets(string image, string text, float start, float end)
    {
        startY = start;
        endY = end;
        Init(image, text);
    }

    public override void OnBegin()
    {
        if (HasObject)
        {
            transform.localPosition = new Vector3(0f, startY, 0f);
            UIPositionAnimator.Begin(gameObject, 0.5f, new Vector3(0f, endY, 0f));
        }
        MaskWindow.Unlock();
    }

    protected virtual void Update()
    {
        displayTime = (float)((double)displayTime - Time.deltaTime);
        if (displayTime <= 0f) Close();
    }

    public void Close() { CloseWindow(); }
}
