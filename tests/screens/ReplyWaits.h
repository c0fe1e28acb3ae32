#pragma once
// How often a program waits on the X server for a reply: over a remote display (ssh -X) each wait
// is a whole round trip, which a user feels in every step of a drag. Counted at libxcb's own two
// waits, xcb_wait_for_reply and xcb_wait_for_reply64, in which every typed `_reply` function of
// libxcb and of its extensions ends, and every reply Xlib waits for over the same connection:
// ReplyWaits.cpp defines both in the program that links it, ahead of libxcb's (calls into libxcb,
// its own `_reply` functions' included, go through its PLT), and hands each call on to libxcb's.
// Both the program's and Qt's waits are counted, so a plain Qt program linking it is the judge.

#include <xcb/xcb.h>

namespace replies {

// Counts the waits on `connection` from now on, one connection at a time; waits on the test's
// own connections are never counted.
void countOn(xcb_connection_t* connection);

// The waits counted so far.
long long waited();

// Qt's connection to the X server; nullptr off X11.
xcb_connection_t* qtConnection();

} // namespace replies
