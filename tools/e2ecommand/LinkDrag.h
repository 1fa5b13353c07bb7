#pragma once
#include <windows.h>

// Drags a web address with its title from this process and drops it at screen point (x, y), as a
// browser drags a link out of its address bar: the address in both widths and a file-group
// descriptor naming the shortcut file "<title>.url". Prints the effect the target chose ("copy",
// "link", "move" or "none"); exit code 0 when the target took the drop, 7 when it did not, 6 when
// the drag could not start.
int DragLink(LONG x, LONG y, const char* url, const char* title);
