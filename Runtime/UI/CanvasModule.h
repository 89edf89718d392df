// The canvas module's one registration function: enters the module's pair in
// the engine's module table (its classes CanvasRenderer, CanvasGroup,
// RectTransform and Canvas, whose initialisation installs the rect
// transform's reparent part, the canvas manager and the six frame hooks; and
// its internal calls). Safe to call more than once.
#pragma once

void RegisterCanvasModule();
// The internal calls of the canvas classes (CanvasInternalCalls.cpp).
void RegisterCanvasInternalCalls();
// The registered calls by index, for checks against the managed classes.
int GetCanvasInternalCallCount();
const char* GetCanvasInternalCallName(int index);
const void* GetCanvasInternalCallFunction(int index);
