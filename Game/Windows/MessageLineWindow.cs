// Short floating notices: each line slides in below the one before, 0.1 s
// after it, and the lines vanish on their own.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class MessageLineWindow : WindowBase
{
    public const int LineStep = 60;
    public const int LineWrap = -300;

    public GameObject lineTemplate;
    [NonSerialized] public List<string> queue;
    [NonSerialized] public int nextOffset;
    [NonSerialized] public bool showing;
    [NonSerialized] public bool unlockOnShow = true;
    // The lines shown so far with their offsets, newest last.
    [NonSerialized] public readonly List<KeyValuePair<string, int>> shownLines = new List<KeyValuePair<string, int>>();

    // A line never holds the screen lock: it releases it when it begins, if
    // asked to, and by the time the last line goes the lock may have been
    // taken again by someone else, who releases it himself.
    public MessageLineWindow() { unlockOnDeactivate = false; }

    public void AddMessage(string text) { AddMessageEx(text, true); }

    public void AddMessageEx(string text, bool unlock)
    {
        unlockOnShow = unlock;
        if (queue == null) queue = new List<string>();
        queue.Add(text);
        if (!showing) ShowNext();
    }

    public void ShowNext()
    {
        if (queue == null) return;
        int i = queue.FindIndex(delegate(string t) { return !string.IsNullOrEmpty(t); });
        if (i < 0)
        {
            nextOffset = 0;
            showing = false;
            return;
        }
        string text = queue[i];
        showing = true;
        int offset = nextOffset;
        queue.RemoveAt(i);
        nextOffset -= LineStep;
        if (nextOffset <= LineWrap) nextOffset = 0;
        shownLines.Add(new KeyValuePair<string, int>(text, offset));
        if (HasObject && lineTemplate != null)
        {
            GameObject line = (GameObject)Instantiate(lineTemplate);
            line.transform.parent = lineTemplate.transform.parent;
            line.transform.localPosition = lineTemplate.transform.localPosition;
            line.transform.localScale = Vector3.one;
            MessageLineItem item = line.GetComponent<MessageLineItem>();
            line.SetActive(true);
            if (item != null) item.Init(this, offset, text);
        }
    }

    public override void OnBegin()
    {
        if (unlockOnShow) MaskWindow.Unlock();
    }

    public void ClearLines()
    {
        showing = false;
        if (lineTemplate == null) return;
        Transform parent = lineTemplate.transform.parent;
        if (parent != null)
        {
            List<GameObject> lines = new List<GameObject>();
            foreach (Transform t in parent) if (t.gameObject != lineTemplate) lines.Add(t.gameObject);
            foreach (GameObject g in lines) Destroy(g);
        }
        if (queue != null) queue.Clear();
    }

    protected override void OnDisable()
    {
        ClearLines();
        base.OnDisable();
    }
}
