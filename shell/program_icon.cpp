/*
 * Draws the program's icon in one routine, paintIcon, used both by the icon engine, which Qt calls
 * for whatever size it needs, and by the fixed-size pixmap.
 */
#include "shell/program_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

namespace koru {

namespace {

const QColor kShield(0x1f, 0x4e, 0x79);  // the branch's navy
const QColor kMark(0xf2, 0xb1, 0x34);    // gold

// On a 64 by 64 grid: a shield, and a K of three strokes inside it.
void paintIcon(QPainter& p, const QRectF& rect) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(rect.topLeft());
    // Maps the 64 unit grid onto the target: at 32 pixels the scale is 0.5, and the point (32, 3)
    // lands on (16, 1.5).
    p.scale(rect.width() / 64.0, rect.height() / 64.0);

    QPainterPath shield;
    // The outline is symmetrical about x = 32, its sides at 7 and 57; move points in pairs.
    shield.moveTo(32, 3);
    shield.lineTo(57, 11);
    shield.lineTo(57, 29);
    shield.cubicTo(57, 45, 46, 55, 32, 61);
    shield.cubicTo(18, 55, 7, 45, 7, 29);
    shield.lineTo(7, 11);
    shield.closeSubpath();
    p.fillPath(shield, kShield);

    QPen pen(kMark, 7, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    p.setPen(pen);
    p.drawLine(QPointF(23, 17), QPointF(23, 47));
    p.drawLine(QPointF(26, 34), QPointF(43, 17));
    p.drawLine(QPointF(31, 29), QPointF(44, 47));
    p.restore();
}

class ProgramIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        if (mode == QIcon::Disabled) painter->setOpacity(0.4);
        paintIcon(*painter, rect);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pm(size);
        // A new pixmap's content is undefined, so it is cleared before painting.
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pm;
    }
    // The engine holds no state, so a new one is a full copy.
    QIconEngine* clone() const override { return new ProgramIconEngine; }
};

}  // namespace

QIcon ProgramIcon() { return QIcon(new ProgramIconEngine); }

QPixmap ProgramIconPixmap(int side, qreal devicePixelRatio) {
    const int pixels = qRound(side * devicePixelRatio);
    QPixmap pm(pixels, pixels);
    pm.fill(Qt::transparent);
    {
        QPainter p(&pm);
        paintIcon(p, QRectF(0, 0, pixels, pixels));
    }
    // Set after painting, so that the drawing above works in device pixels: side 32 at ratio 1.5
    // paints 48 and still shows as 32.
    pm.setDevicePixelRatio(devicePixelRatio);
    return pm;
}

}  // namespace koru
