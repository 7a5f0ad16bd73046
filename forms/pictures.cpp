/*
 * Turns an asset key into a picture on a painter. The key is resolved to a resource file, loaded
 * once into a process-wide table and drawn from there; rendered vector pictures and disabled looks
 * are also kept in QPixmapCache, under keys that include size and device pixel ratio. The disabled
 * look comes from running the normal drawing into an image and recolouring its pixels. The table
 * has no lock and pixmaps belong to the GUI thread, so calls must stay on that thread.
 */
#include "pictures.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <algorithm>
#include <memory>

namespace forms::pictures {

namespace {

// At most one member is filled: svg for a vector file, pixmap for a bitmap. A missing or
// unreadable file leaves an entry that is not valid, and load caches that too, so the search is
// not repeated.
struct Loaded {
    std::unique_ptr<QSvgRenderer> svg;
    QPixmap pixmap;
    bool valid() const { return (svg && svg->isValid()) || !pixmap.isNull(); }
};

// Resources never change while the process runs, so one cache serves every program.
Loaded& load(const QString& key) {
    // Entries are held by pointer so that the references handed out stay good when the hash grows
    // and moves its contents.
    static QHash<QString, std::shared_ptr<Loaded>> cache;
    auto it = cache.find(key);
    if (it != cache.end()) return **it;
    auto entry = std::make_shared<Loaded>();
    const QString path = resourcePath(key);
    if (path.endsWith(".svg"))
        entry->svg = std::make_unique<QSvgRenderer>(path);
    else if (!path.isEmpty())
        entry->pixmap.load(path);
    cache.insert(key, entry);
    return *entry;
}

// Vector pictures are drawn once per size and kept as pixmaps: their text is set glyph by glyph,
// which is slow to repeat at every repaint. The cache evicts the least used ones past its limit,
// which holds every picture of a program (all of the electricity program's take 17 MB), so that
// walking through the pages draws each picture once.
constexpr int kPictureCacheKb = 64 * 1024;

void drawSvg(QPainter& p, QSvgRenderer& svg, const QString& key, const QRect& target) {
    // Runs at the first vector draw only; taking the maximum keeps a larger limit that is already
    // in force.
    static const bool cacheSized = [] {
        QPixmapCache::setCacheLimit(std::max(QPixmapCache::cacheLimit(), kPictureCacheKb));
        return true;
    }();
    Q_UNUSED(cacheSized);
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const QString cacheKey =
        QString("%1@%2x%3@%4").arg(key).arg(target.width()).arg(target.height()).arg(dpr);
    QPixmap pixmap;
    if (!QPixmapCache::find(cacheKey, &pixmap)) {
        // Allocated in device pixels but painted in logical ones: a 100x50 target at ratio 1.5
        // gets 150x75 pixels. The ratio must be set before the painter opens, or the picture would
        // fill only part of the pixmap.
        pixmap = QPixmap((QSizeF(target.size()) * dpr).toSize());
        pixmap.setDevicePixelRatio(dpr);
        pixmap.fill(Qt::transparent);
        QPainter pp(&pixmap);
        pp.setRenderHint(QPainter::Antialiasing);
        pp.setRenderHint(QPainter::TextAntialiasing);
        svg.render(&pp, QRectF(QPointF(0, 0), QSizeF(target.size())));
        pp.end();
        QPixmapCache::insert(cacheKey, pixmap);
    }
    p.drawPixmap(target.topLeft(), pixmap);
}

} // namespace

QString resourcePath(const QString& key) {
    if (key.isEmpty()) return {};
    // The order decides: where both files exist, the .svg is used.
    for (const char* ext : {".svg", ".png"}) {
        const QString path = ":/assets/" + key + ext;
        if (QFile::exists(path)) return path;
    }
    return {};
}

bool exists(const QString& key) {
    return !key.isEmpty() && load(key).valid();
}

QSize naturalSize(const QString& key) {
    if (key.isEmpty()) return {};
    Loaded& l = load(key);
    if (l.svg && l.svg->isValid()) return l.svg->defaultSize();
    if (!l.pixmap.isNull()) return l.pixmap.deviceIndependentSize().toSize();
    return {};
}

void draw(QPainter& p, const QRect& rect, const QString& key, const QString& role, bool stretch) {
    p.save();
    p.setClipRect(rect);
    Loaded* l = key.isEmpty() ? nullptr : &load(key);
    if (l && l->valid()) {
        const QSize size = stretch ? rect.size() : naturalSize(key);
        const QRect target(rect.topLeft(), size);
        // valid() has passed, so an svg that is set is also one that could be read.
        if (l->svg)
            drawSvg(p, *l->svg, key, target);
        else
            p.drawPixmap(target, l->pixmap);
    } else if (!role.isEmpty()) {
        p.setPen(QPen(QColor(110, 110, 110), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel past the rectangle's width and height; without the
        // shrinking, the clip would cut off its right and bottom edges.
        p.drawRect(rect.adjusted(0, 0, -1, -1));
        QFont f("Liberation Sans");
        f.setPointSizeF(9);
        p.setFont(f);
        p.setPen(QColor(70, 70, 70));
        p.drawText(rect.adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap, role);
    }
    p.restore();
}

void drawDisabled(QPainter& p, const QRect& rect, const QString& key, const QString& role, bool stretch) {
    if (rect.isEmpty()) return;
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    // The role belongs in the key because it is the text shown when the picture is missing.
    const QString cacheKey = QString("disabled:%1@%2x%3@%4@%5:%6")
                                 .arg(key)
                                 .arg(rect.width())
                                 .arg(rect.height())
                                 .arg(dpr)
                                 .arg(stretch)
                                 .arg(role);
    QPixmap pixmap;
    if (!QPixmapCache::find(cacheKey, &pixmap)) {
        const QSize px = (QSizeF(rect.size()) * dpr).toSize();
        // Not premultiplied, so the grey test below sees a half-transparent pixel's real colour
        // and not a darkened one.
        QImage picture(px, QImage::Format_ARGB32);
        picture.setDevicePixelRatio(dpr);
        picture.fill(Qt::transparent);
        {
            // The inner scope ends the painter before the pixels are read.
            QPainter pp(&picture);
            draw(pp, QRect(QPoint(0, 0), rect.size()), key, role, stretch);
        }
        // Dark, covering pixels are the picture's ink; light ones and the see-through rest vanish.
        const int shift = qMax(1, qRound(dpr));
        QImage out(px, QImage::Format_ARGB32);
        out.fill(Qt::transparent);
        const QRgb highlight = qRgb(255, 255, 255);
        const QRgb shadow = qRgb(128, 128, 128);
        // At ratio 1.5 the shift is 2: a dark pixel at (10,10) turns grey and puts white at
        // (12,12). Rows run downwards, so if (12,12) is dark too, its own later turn replaces the
        // white with grey.
        for (int y = 0; y < px.height(); ++y) {
            const QRgb* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            for (int x = 0; x < px.width(); ++x) {
                const QRgb c = in[x];
                // Pure yellow has a grey level of 215 and is dropped; pure red has 87 and is kept.
                if (qAlpha(c) < 128 || qGray(c) >= 192) continue;
                auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
                row[x] = shadow;
                if (y + shift < px.height() && x + shift < px.width()) {
                    auto* below = reinterpret_cast<QRgb*>(out.scanLine(y + shift));
                    if (below[x + shift] != shadow) below[x + shift] = highlight;
                }
            }
        }
        pixmap = QPixmap::fromImage(out);
        pixmap.setDevicePixelRatio(dpr);
        QPixmapCache::insert(cacheKey, pixmap);
    }
    p.save();
    p.setClipRect(rect);
    p.drawPixmap(rect.topLeft(), pixmap);
    p.restore();
}

} // namespace forms::pictures
