// The arcade page's cursor: made on the page's first frame, deleted with the other page cursors.
#pragma once

class MenuCursor;

extern MenuCursor* g_arcadeCursor;
