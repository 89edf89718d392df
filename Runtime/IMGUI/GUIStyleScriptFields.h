// Script fields that hold a GUIStyle or a RectOffset are stored once the GUI
// module has installed their value operations (it does when it registers).
#pragma once

class PPtrRemapTransfer;
struct GUIStyle;

void InstallGUIStyleScriptFields();

// Shows the style's references to the transfer: the eight state
// backgrounds in state order, then the font (answers are stored back when
// the transfer writes them).
void MarkGUIStyleReferences(GUIStyle& style, PPtrRemapTransfer& transfer);
