#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

namespace forms::pictures {

// Assets are compiled-in resources named ":/assets/<key>.svg" or ":/assets/<key>.png".
QString resourcePath(const QString& key);
bool exists(const QString& key);
// The picture's own size in pixels (invalid when missing).
QSize naturalSize(const QString& key);
// Draws the picture at its own size from the corner of `rect` (or stretched into it), clipped
// to `rect`; a missing picture is drawn as a plain frame holding its role.
void draw(QPainter& p, const QRect& rect, const QString& key, const QString& role, bool stretch = false);
// The same picture as a disabled control shows it: its dark parts embossed in the shadow grey
// over a white highlight one pixel lower right, its light parts left out, no colour kept.
void drawDisabled(QPainter& p, const QRect& rect, const QString& key, const QString& role,
                  bool stretch = false);

} // namespace forms::pictures
