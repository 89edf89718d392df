// Script-side callers of Animation, AnimationState, AnimationClip and
// AnimationEvent for the engine-hosted tests; each returns what it saw.
using System;
using System.Collections;
using NuvraEngine;

namespace NuvraTests
{
    public static class AnimationScriptCalls
    {
        private static string Raises(Action call)
        {
            try
            {
                call();
                return "none";
            }
            catch (Exception e)
            {
                return e.GetType().Name + ":" + e.Message;
            }
        }

        public static string KeptEvent()
        {
            return Raises(() => { float t = AnimationEventReceiver.kept.time; });
        }

        public static string EventDefaults()
        {
            AnimationEvent e = new AnimationEvent();
            string text = e.time + "|" + e.functionName + "|" + e.stringParameter + "|" + e.floatParameter + "|" + e.intParameter
                + "|" + (e.objectReferenceParameter == null) + "|" + (int)e.messageOptions + "|" + (e.animationState == null);
            e.data = "a";
            text += "|" + e.stringParameter;
            e.stringParameter = "b";
            text += "|" + e.data;
            AnimationClip clip = new AnimationClip();
            text += "|" + clip.startTime + "," + clip.stopTime;
            e.time = 0.5f;
            e.functionName = "Hit";
            clip.AddEvent(e);
            e.time = 0.25f;
            text += "|" + Raises(() => clip.AddEvent(null));
            return text;
        }

        public static string States(Animation animation)
        {
            string text = animation.GetClipCount() + "|";
            IEnumerator walk = animation.GetEnumerator();
            text += Raises(() => { object current = walk.Current; }) + "|";
            while (walk.MoveNext())
                text += ((AnimationState)walk.Current).name + ",";
            text += "|" + Raises(() => { object current = walk.Current; });
            AnimationState walkState = animation["Walk"];
            walkState.time = 0.5f;
            text += "|" + walkState.normalizedTime + "," + walkState.length;
            walkState.normalizedSpeed = 0.5f;
            text += "|" + walkState.speed;
            AnimationState clone = animation.PlayQueued("Walk");
            text += "|" + clone.name + "|" + (animation.GetClip("Walk") == walkState.clip) + "|" + (animation.GetClip("None") == null);
            animation.SyncLayer(1);
            animation.SyncLayer(1);
            animation.RemoveClip("Walk");
            text += "|" + (walkState == null) + "|" + Raises(() => { float t = walkState.time; });
            animation.CrossFade("Run");
            text += "|" + animation.IsPlaying("Run") + "|" + animation.isPlaying;
            return text;
        }
    }
}
