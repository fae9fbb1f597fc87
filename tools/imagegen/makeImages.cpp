// Draws the program's three pictures into lib/images. Run it by hand after changing a drawing:
//   build/default/tools/ostrevan-makeimages lib/images
// The output is committed; the build only compiles it into the program as resources.
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <cmath>
#include <cstdio>

namespace {

// Builds a cloud from seven overlapping puffs whose offsets and radii are multiplied by scale.
// Each puff has a radius 1.15 times its listed size and a radial gradient that goes from alpha at
// its centre through three quarters of alpha at 0.7 to transparent at the rim, so the edges blend;
// at scale 1 the first puff has a radius of 55.2.
void cloud(QPainter &p, QPointF centre, qreal scale, int alpha)
{
    p.setPen(Qt::NoPen);
    const QPointF puffs[] = {{0, 0},    {-55, 12}, {55, 10}, {-25, -22},
                             {28, -26}, {-90, 26}, {92, 24}};
    const qreal radii[] = {48, 36, 40, 38, 34, 24, 26};
    // Seven, matching the lengths of puffs and radii.
    for (int i = 0; i < 7; ++i) {
        QRadialGradient puff(centre + puffs[i] * scale, radii[i] * scale * 1.15);
        puff.setColorAt(0, QColor(255, 255, 255, alpha));
        puff.setColorAt(0.7, QColor(255, 255, 255, alpha * 3 / 4));
        puff.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(puff);
        p.drawEllipse(centre + puffs[i] * scale, radii[i] * scale * 1.15, radii[i] * scale * 1.15);
    }
}

// top is the middle of the arch's upper edge and span its width.
void canopy(QPainter &p, QPointF top, qreal span)
{
    // A ram-air canopy seen from below and ahead: a shallow arch of cells.
    const int cells = 9;
    const qreal depth = span * 0.16;
    QPainterPath arch;
    for (int i = 0; i <= cells; ++i) {
        const qreal t = qreal(i) / cells;
        const qreal x = top.x() - span / 2 + span * t;
        // The curve (2t-1)^2 is 1 at both ends and 0 at t = 0.5, so the ends sit span*0.18 below
        // top; with span 300 that is 54, and depth is 48.
        const qreal y = top.y() + std::pow(2 * t - 1, 2) * span * 0.18;
        if (i == 0)
            arch.moveTo(x, y);
        else
            arch.lineTo(x, y);
    }
    // Runs back along the lower edge in reverse so the two edges close into one band.
    for (int i = cells; i >= 0; --i) {
        const qreal t = qreal(i) / cells;
        const qreal x = top.x() - span / 2 + span * t;
        const qreal y = top.y() + std::pow(2 * t - 1, 2) * span * 0.18 + depth;
        arch.lineTo(x, y);
    }
    arch.closeSubpath();
    QLinearGradient fabric(top, top + QPointF(0, depth));
    fabric.setColorAt(0, QColor(0xff, 0x6a, 0x2b));
    fabric.setColorAt(1, QColor(0xd9, 0x3d, 0x1a));
    p.setPen(QPen(QColor(0x8a, 0x22, 0x10), 1.5));
    p.setBrush(fabric);
    p.drawPath(arch);
    p.setPen(QPen(QColor(0xff, 0xd8, 0x4a), 2));
    // Only the eight inner seams are drawn; the outline already draws the two ends.
    for (int i = 1; i < cells; ++i) {
        const qreal t = qreal(i) / cells;
        const qreal x = top.x() - span / 2 + span * t;
        const qreal y = top.y() + std::pow(2 * t - 1, 2) * span * 0.18;
        p.drawLine(QPointF(x, y), QPointF(x, y + depth));
    }
    // Lines down to the jumper.
    const QPointF jumper(top.x() + span * 0.02, top.y() + span * 0.95);
    p.setPen(QPen(QColor(40, 40, 60, 170), 1));
    // One line from each of the ten lower-edge points to just above the jumper.
    for (int i = 0; i <= cells; i += 1) {
        const qreal t = qreal(i) / cells;
        const qreal x = top.x() - span / 2 + span * t;
        const qreal y = top.y() + std::pow(2 * t - 1, 2) * span * 0.18 + depth;
        p.drawLine(QPointF(x, y), jumper + QPointF(0, -span * 0.06));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 45));
    // The head; the trapezoid below it is the body.
    p.drawEllipse(jumper + QPointF(0, -span * 0.07), span * 0.025, span * 0.025);
    QPainterPath body;
    body.moveTo(jumper + QPointF(-span * 0.03, -span * 0.04));
    body.lineTo(jumper + QPointF(span * 0.03, -span * 0.04));
    body.lineTo(jumper + QPointF(span * 0.02, span * 0.06));
    body.lineTo(jumper + QPointF(-span * 0.02, span * 0.06));
    body.closeSubpath();
    p.drawPath(body);
}

// Drawn on a 1280 x 800 plan and made at the window's default size, 1024 x 640, and at twice
// that for 2x screens (and larger windows), so that it is shown as decoded, never enlarged.
QImage cover(int scale)
{
    QImage image(1024 * scale, 640 * scale, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the 1280 x 800 plan onto the image: 0.8 on both axes at scale 1 and 1.6 at scale 2, and
    // the aspect ratio stays the same.
    p.scale(image.width() / 1280.0, image.height() / 800.0);
    const QRect plan(0, 0, 1280, 800);
    QLinearGradient sky(0, 0, 0, plan.height());
    sky.setColorAt(0, QColor(0x0e, 0x3d, 0x8a));
    sky.setColorAt(0.55, QColor(0x4a, 0x96, 0xe0));
    sky.setColorAt(1, QColor(0xbf, 0xe2, 0xfb));
    p.fillRect(plan, sky);
    QRadialGradient sun(QPointF(1040, 150), 260);
    sun.setColorAt(0, QColor(255, 250, 220, 230));
    sun.setColorAt(0.15, QColor(255, 240, 190, 140));
    sun.setColorAt(1, QColor(255, 240, 190, 0));
    p.fillRect(plan, sun);
    // The fixed seed puts the clouds in the same places on every run, so a rerun reproduces the
    // committed images.
    QRandomGenerator random(7);
    for (int i = 0; i < 9; ++i) {
        // Random clouds stay in the lower part of the plan, y from 420 to 799.
        const QPointF at(random.bounded(1280), 420 + random.bounded(380));
        cloud(p, at, 0.8 + random.bounded(1.4), 150 + random.bounded(90));
    }
    cloud(p, QPointF(220, 180), 1.1, 170);
    canopy(p, QPointF(760, 250), 300);
    return image;
}

void dial(QPainter &p, QPointF centre, qreal radius, const QColor &ink)
{
    // Ring width 0.14 of radius; the ten ticks run clockwise from the top, between 0.62 and 0.78
    // of radius, since y grows downward.
    p.setPen(QPen(ink, radius * 0.14));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(ink, radius * 0.08, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 10; ++i) {
        const qreal a = i * 2 * M_PI / 10;
        p.drawLine(centre + QPointF(std::sin(a), -std::cos(a)) * radius * 0.62,
                   centre + QPointF(std::sin(a), -std::cos(a)) * radius * 0.78);
    }
    p.setPen(QPen(QColor(0xff, 0x6a, 0x2b), radius * 0.12, Qt::SolidLine, Qt::RoundCap));
    // The needle points 0.9 rad clockwise from the top.
    p.drawLine(centre, centre + QPointF(std::sin(0.9), -std::cos(0.9)) * radius * 0.55);
}

QImage logo()
{
    QImage image(470, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    dial(p, QPointF(50, 50), 38, Qt::white);
    QFont font("DejaVu Sans");
    font.setPixelSize(50);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    p.setFont(font);
    p.setPen(Qt::white);
    // The text box starts at 104, just right of the dial's ring, which ends near 88 counting the
    // pen.
    p.drawText(QRect(104, 0, 366, 100), Qt::AlignVCenter | Qt::AlignLeft, "OSTREVAN");
    return image;
}

QImage wirelessAltimeter()
{
    QImage image(640, 400, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(QPointF(320, 210), 300);
    glow.setColorAt(0, QColor(0x6f, 0xb7, 0xf0, 120));
    glow.setColorAt(1, QColor(0x6f, 0xb7, 0xf0, 0));
    p.fillRect(image.rect(), glow);
    // The strap.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x22, 0x2b, 0x3a));
    p.drawRoundedRect(QRectF(90, 175, 460, 70), 30, 30);
    // The body.
    const QRectF body(200, 90, 240, 240);
    QLinearGradient shell(body.topLeft(), body.bottomRight());
    shell.setColorAt(0, QColor(0x3b, 0x8f, 0xe8));
    shell.setColorAt(1, QColor(0x0b, 0x3c, 0x8c));
    p.setBrush(shell);
    p.setPen(QPen(QColor(0x07, 0x25, 0x57), 4));
    p.drawRoundedRect(body, 60, 60);
    // The display.
    const QRectF screen = body.adjusted(42, 50, -42, -90);
    p.setBrush(QColor(0xd8, 0xf0, 0xe4));
    p.setPen(QPen(QColor(0x07, 0x25, 0x57), 3));
    p.drawRoundedRect(screen, 14, 14);
    QFont digits("DejaVu Sans Mono");
    digits.setPixelSize(44);
    digits.setBold(true);
    p.setFont(digits);
    p.setPen(QColor(0x10, 0x2a, 0x30));
    p.drawText(screen, Qt::AlignCenter, "4000");
    // Buttons and the speaker holes.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(body.center().x() - 30 + 30 * i, body.bottom() - 48), 7, 7);
    // Radio waves.
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 3; ++i) {
        // Alpha 180, 130 and 80, so the outer arcs are fainter.
        p.setPen(QPen(QColor(255, 255, 255, 230 - 50 * i), 7, Qt::SolidLine, Qt::RoundCap));
        const qreal r = 24.0 * i;
        // Arcs centred at (420, 110) with radii 24, 48 and 72; angles are in sixteenths of a
        // degree, so this is 0 to 90 degrees, the upper-right quarter.
        p.drawArc(QRectF(body.right() - 20 - r, body.top() + 20 - r, 2 * r, 2 * r), 0 * 16,
                  90 * 16);
    }
    return image;
}

// A quality of -1 leaves the format's default; on failure it reports the path and returns false.
bool save(const QImage &image, const QString &path, const char *format, int quality)
{
    if (image.save(path, format, quality))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    // Set before QGuiApplication is made, so the tool runs without a display while fonts still
    // work.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("lib/images");
    // && stops at the first failed save, so later images are not written.
    const bool ok = save(cover(1), folder + "/cover_photo.jpg", "JPG", 78) &&
                    save(cover(2), folder + "/cover_photo@2x.jpg", "JPG", 78) &&
                    save(logo(), folder + "/vector_logo_short_proto.png", "PNG", -1) &&
                    save(wirelessAltimeter(), folder + "/blue_ostrevan.png", "PNG", -1);
    return ok ? 0 : 1;
}
