// Compiles nothing of its own: its target makes the precompiled header that the Qt tests share.
