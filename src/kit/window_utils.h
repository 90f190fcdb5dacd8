#pragma once
// Window utilities for the windows of every subsystem (window code, not logic).
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>

#include "core/event_yield.h"

class QComboBox;
class QWidget;

namespace ixo {

// Restyles a box when it gets the focus: appearance 0 flat, 1 sunken frame, then
// the background colour (R + 256*G + 65536*B).
void DoFocus(QWidget* box, uint32_t backColour, int16_t appearance);

// Lets the user move a window without a title bar by dragging one of its
// controls: call from the control's mouse-press handler. The system move of the
// control's top-level window starts; returns false when the platform cannot.
bool DragPicture(QWidget* control);

// Makes a window see-through: alpha 0 (clear) to 255 (opaque). Returns 1 and
// changes nothing when alpha is outside 0..255, else 0.
int32_t SetTransparency(QWidget* window, int alpha);

// Starts recording the order in which top-level windows are first shown, so that
// CloseAll closes the newest first (the program calls it once at start-up).
void TrackWindowOrder();

// Closes every open top-level window, the most recently opened first, each through
// its own close handling; `except` (the caller's own window) is passed over.
void CloseAll(QWidget* except = nullptr);

// A window's client rectangle moved (and, when larger, shrunk) so that it and
// its decoration lie wholly inside `available`; a rectangle already inside is
// returned unchanged.
QRect FitOnScreen(const QRect& client, const QMargins& decoration, const QRect& available);

// The client size a frame needs to show a child window of `child` size whole:
// the child plus `chrome` (menu, tool and status bars, the MDI area's border),
// within `room` (the screen's available client size). Where the width must be
// cut, a horizontal scroll bar takes `scrollBar` pixels of height, so the
// height grows by that much while the room allows (and likewise the other way).
QSize FrameSizeForChild(const QSize& child, const QSize& chrome, int scrollBar, const QSize& room);

// The smallest client size a restored top-level window is given (where the
// screen has room).
inline constexpr QSize kMinimumPlacementSize{200, 150};

// A top-level window's client rectangle fitted onto a screen: the one that holds
// its centre, else the primary screen. It is grown to `minimum` and then moved
// (and, when larger than the screen, shrunk) by FitOnScreen.
QRect FitPlacementOnScreen(const QRect& client, const QMargins& decoration,
                           const QSize& minimum = kMinimumPlacementSize);
// The widths of a shown top-level window's frame around its client area (none
// before the window system has framed it).
QMargins DecorationMargins(const QWidget* window);

// The stored placement of a top-level window (client rectangle in twips under
// Settings/<prefix>Left, Top, Width, Height); an empty rectangle when none is
// stored or a value is not a number of a usable range.
QRect StoredPlacement(const QString& appName, const QString& prefix);
void StorePlacement(const QString& appName, const QString& prefix, const QRect& client);

// Opens a folder in the desktop's file manager; when nothing opens it, says so
// (with the folder's path). Returns true when the folder was handed on.
bool OpenFolder(const QString& folder);

// Runs `run` each time the MDI sub-window holding `child` is about to become the
// active one. Call it once the child sits in its sub-window (from its first
// show); later calls for the same child add nothing.
void RunOnActivation(QWidget* child, std::function<void()> run);

// An editable box that takes only its list's entries: typing is refused unless it
// begins an entry, nothing typed is ever added to the list, and a text left
// unfinished returns to the current entry. Code may still set any text.
void KeepToListEntries(QComboBox* box);
// True for a box set up by KeepToListEntries.
bool KeepsToListEntries(const QComboBox* box);

} // namespace ixo
