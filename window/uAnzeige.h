#pragma once

// Whether Qt can open a window at all: a display to connect to, or a platform
// chosen explicitly (offscreen, vnc, ...). Without one Qt would abort.
bool AnzeigeVorhanden();
