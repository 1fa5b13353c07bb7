#pragma once
#include <windows.h>

// Drags from this process through the system's drag and drop and drops at screen point (x, y), as
// a browser or a file manager does. Each prints the effect the target chose ("copy", "link",
// "move" or "none"); exit code 0 when the target took the drop, 7 when it did not, 6 when the drag
// could not start.

// A web address as a browser drags it out of its address bar: the address in both widths and a
// file-group descriptor naming the shortcut file "<title>.url".
int DragLink(LONG x, LONG y, const char* url, const char* title);
// Files as a file manager drags them: a list of their paths.
int DragFiles(LONG x, LONG y, int count, char** paths);
