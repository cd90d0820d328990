// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/material_button.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>

#include "ui/accessible_widgets.h"

namespace quillon {

namespace {

// One box pass along each row, zero outside the image.
void BoxPassRows(QImage& image, int half, std::vector<uchar>& scratch) {
    const int w = image.width();
    const int width = 2 * half + 1;
    const int scale = (1 << 16) / width;  // divides by the window width with a multiply
    scratch.assign(static_cast<std::size_t>(w + 2 * half), 0);
    for (int y = 0; y < image.height(); ++y) {
        uchar* row = image.scanLine(y);
        std::copy(row, row + w, scratch.begin() + half);
        const uchar* in = scratch.data();
        int sum = 0;
        for (int i = 0; i < width - 1; ++i) sum += in[i];
        for (int x = 0; x < w; ++x) {
            sum += in[x + width - 1];
            row[x] = static_cast<uchar>((sum * scale + (1 << 15)) >> 16);
            sum -= in[x];
        }
    }
}

// The same down each column, a whole row of running sums at a time so that memory is read
// in order.
void BoxPassColumns(QImage& image, int half, std::vector<int>& sums, QImage& source) {
    const int w = image.width();
    const int h = image.height();
    const int width = 2 * half + 1;
    const int scale = (1 << 16) / width;
    source = image.copy();
    sums.assign(static_cast<std::size_t>(w), 0);
    for (int y = 0; y < std::min(half, h); ++y) {
        const uchar* row = source.constScanLine(y);
        for (int x = 0; x < w; ++x) sums[static_cast<std::size_t>(x)] += row[x];
    }
    for (int y = 0; y < h; ++y) {
        if (y + half < h) {
            const uchar* entering = source.constScanLine(y + half);
            for (int x = 0; x < w; ++x) sums[static_cast<std::size_t>(x)] += entering[x];
        }
        uchar* out = image.scanLine(y);
        for (int x = 0; x < w; ++x)
            out[x] =
                static_cast<uchar>((sums[static_cast<std::size_t>(x)] * scale + (1 << 15)) >> 16);
        if (y - half >= 0) {
            const uchar* leaving = source.constScanLine(y - half);
            for (int x = 0; x < w; ++x) sums[static_cast<std::size_t>(x)] -= leaving[x];
        }
    }
}

// An image of the given colour wherever the alpha mask is set; written pixel by pixel, as
// the painter has no fast path from an 8-bit alpha source.
QImage Colourised(const QImage& alpha, const QColor& colour) {
    QImage out(alpha.size(), QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(alpha.devicePixelRatio());
    const QRgb rgba = colour.rgba();
    const int ca = qAlpha(rgba), cr = qRed(rgba), cg = qGreen(rgba), cb = qBlue(rgba);
    for (int y = 0; y < alpha.height(); ++y) {
        const uchar* in = alpha.constScanLine(y);
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < alpha.width(); ++x) {
            const int a = in[x] * ca / 255;
            line[x] = qRgba(cr * a / 255, cg * a / 255, cb * a / 255, a);
        }
    }
    return out;
}

// Shapes and text are painted on colour images, the painter's best-served format, and reduced
// to alpha for the blur.
QImage BlankImage(QSize px, qreal dpr) {
    QImage image(px, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    return image;
}

QFont CaptionFont(const MaterialLook& look, QFont font) {
    font.setPixelSize(look.textSize);
    return font;
}

QColor Colour(Rgb c) { return QColor(c.red, c.green, c.blue); }

Q_COREAPP_STARTUP_FUNCTION(InstallAccessibleFactory)

}  // namespace

void BlurAlpha(QImage& alpha, int radius) {
    if (radius <= 0 || alpha.isNull()) return;
    // Three box passes of this half-width spread about as far as a Gaussian of sigma radius/2.
    const double sigma = radius / 2.0;
    const int half =
        std::max(1, static_cast<int>(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2)));
    std::vector<uchar> scratch;
    std::vector<int> sums;
    QImage source;
    for (int pass = 0; pass < 3; ++pass) BoxPassRows(alpha, half, scratch);
    for (int pass = 0; pass < 3; ++pass) BoxPassColumns(alpha, half, sums, source);
}

QRectF MaterialFaceRect(const MaterialLook& look, QSizeF size) {
    const qreal s = look.shadow ? look.shadowSize : 0;
    return QRectF(s, 0, std::max<qreal>(0, size.width() - 2 * s),
                  std::max<qreal>(0, size.height() - s));
}

MaterialLayers RenderMaterialLayers(const MaterialLook& look, const QString& caption,
                                    const QFont& font, QSize size, qreal dpr) {
    MaterialLayers layers;
    const QSize px(std::max(1, qCeil(size.width() * dpr)), std::max(1, qCeil(size.height() * dpr)));
    const QRectF face = MaterialFaceRect(look, size);

    layers.below = QImage(px, QImage::Format_ARGB32_Premultiplied);
    layers.below.setDevicePixelRatio(dpr);
    layers.below.fill(Qt::transparent);
    if (look.shadow && look.shadowSize > 0) {
        // The shadow's shape ends where the face ends; only its blurred rim shows beside and
        // below the face.
        const qreal s = look.shadowSize;
        QImage shape = BlankImage(px, dpr);
        {
            QPainter p(&shape);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawRoundedRect(QRectF(s, s, size.width() - 2 * s, size.height() - 2 * s),
                              look.roundBorders, look.roundBorders);
        }
        QImage alpha = shape.convertToFormat(QImage::Format_Alpha8);
        BlurAlpha(alpha, qRound(look.shadowSize * dpr));
        layers.below = Colourised(alpha, Colour(look.shadowColor));
    }
    {
        QPainter p(&layers.below);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Colour(look.normalColor));
        p.drawRoundedRect(face, look.roundBorders, look.roundBorders);
    }
    layers.faceMask = BlankImage(px, dpr);
    {
        QPainter p(&layers.faceMask);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRoundedRect(face, look.roundBorders, look.roundBorders);
    }

    const QFont captionFont = CaptionFont(look, font);
    layers.above = QImage(px, QImage::Format_ARGB32_Premultiplied);
    layers.above.setDevicePixelRatio(dpr);
    layers.above.fill(Qt::transparent);
    if (look.textShadow) {
        // The halo is blurred in a small image round the caption only.
        const QRectF bounds =
            QFontMetricsF(captionFont).boundingRect(face, Qt::AlignCenter, caption);
        const int pad = 2 * look.textShadowSize + 2;
        const QRect haloRect = bounds.toAlignedRect().adjusted(-pad, -pad, pad, pad);
        QImage text((QSizeF(haloRect.size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
        text.setDevicePixelRatio(dpr);
        text.fill(Qt::transparent);
        {
            QPainter p(&text);
            p.setFont(captionFont);
            p.setPen(Qt::black);
            p.drawText(face.translated(-haloRect.topLeft()), Qt::AlignCenter, caption);
        }
        QImage alpha = text.convertToFormat(QImage::Format_Alpha8);
        BlurAlpha(alpha, qRound(look.textShadowSize * dpr));
        QPainter p(&layers.above);
        p.drawImage(haloRect.topLeft(), Colourised(alpha, Colour(look.textShadowColor)));
    }
    {
        QPainter p(&layers.above);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(captionFont);
        p.setPen(Colour(look.textColor));
        p.drawText(face, Qt::AlignCenter, caption);
    }
    return layers;
}

MaterialButton::MaterialButton(QWidget* parent)
    : QWidget(parent), ripple_(new QVariantAnimation(this)) {
    // Reached with the mouse only, like a graphic control.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    ripple_->setStartValue(0.0);
    ripple_->setEndValue(1.0);
    ripple_->setDuration(kRippleMilliseconds);
    ripple_->setEasingCurve(QEasingCurve::OutQuad);
    connect(ripple_, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    connect(ripple_, &QVariantAnimation::finished, this, qOverload<>(&QWidget::update));
}

MaterialButton::~MaterialButton() = default;

void MaterialButton::setText(const QString& text) {
    if (caption_ == text) return;
    caption_ = text;
    invalidateLayers();
    if (accessibleName().isEmpty()) {
        // The caption is the button's name to assistive technology.
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void MaterialButton::setRoundBorders(qreal radius) {
    if (look_.roundBorders == radius) return;
    look_.roundBorders = radius;
    invalidateLayers();
}

void MaterialButton::invalidateLayers() {
    layersValid_ = false;
    update();
}

const MaterialLayers& MaterialButton::layers() {
    const qreal dpr = devicePixelRatioF();
    if (!layersValid_ || layers_.below.devicePixelRatio() != dpr) {
        layers_ = RenderMaterialLayers(look_, caption_, font(), size(), dpr);
        layersValid_ = true;
        ++layerBuilds_;
    }
    return layers_;
}

void MaterialButton::click() {
    startRipple(MaterialFaceRect(look_, size()).center());
    emit clicked();
}

void MaterialButton::startRipple(QPointF at) {
    rippleCentre_ = at;
    ripple_->stop();
    ripple_->start();
}

bool MaterialButton::rippleRunning() const {
    return ripple_->state() != QAbstractAnimation::Stopped;
}

QSize MaterialButton::sizeHint() const { return QSize(362, 51); }

void MaterialButton::paintEvent(QPaintEvent*) {
    const MaterialLayers& still = layers();
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), still.below);
    if (rippleRunning()) drawRipple(painter);
    painter.drawImage(QPointF(0, 0), still.above);
}

void MaterialButton::drawRipple(QPainter& painter) {
    const qreal progress = ripple_->currentValue().toReal();
    const QRectF face = MaterialFaceRect(look_, size());
    const qreal reach = std::max({QLineF(rippleCentre_, face.topLeft()).length(),
                                  QLineF(rippleCentre_, face.topRight()).length(),
                                  QLineF(rippleCentre_, face.bottomLeft()).length(),
                                  QLineF(rippleCentre_, face.bottomRight()).length()});
    const qreal radius = reach * progress;
    if (radius <= 0) return;
    QColor colour = Colour(look_.normalColorEffect);
    colour.setAlphaF(static_cast<float>(std::clamp(1.0 - progress, 0.0, 1.0)));
    const QRectF disc(rippleCentre_.x() - radius, rippleCentre_.y() - radius, 2 * radius,
                      2 * radius);

    // Away from the rounded corners the face clips like a plain rectangle.
    const qreal r = look_.roundBorders;
    if (face.adjusted(r, 0, -r, 0).contains(disc)) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(disc);
        painter.restore();
        return;
    }
    // Elsewhere the disc is drawn aside and cut by the face's outline, over the part of the
    // button it covers only; far cheaper than intersecting the two outlines each frame.
    const QRect area = (disc & face).toAlignedRect() & rect();
    if (area.isEmpty()) return;
    const qreal dpr = layers_.faceMask.devicePixelRatio();
    if (rippleScratch_.size() != layers_.faceMask.size() ||
        rippleScratch_.devicePixelRatio() != dpr) {
        rippleScratch_ = QImage(layers_.faceMask.size(), QImage::Format_ARGB32_Premultiplied);
        rippleScratch_.setDevicePixelRatio(dpr);
    }
    const QRectF areaPx(QPointF(area.topLeft()) * dpr, QSizeF(area.size()) * dpr);
    {
        QPainter p(&rippleScratch_);
        p.setClipRect(area);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(area, Qt::transparent);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(disc);
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(QRectF(area), layers_.faceMask, areaPx);
    }
    painter.drawImage(QRectF(area), rippleScratch_, areaPx);
}

void MaterialButton::mousePressEvent(QMouseEvent* event) {
    startRipple(event->position());
    if (event->button() == Qt::LeftButton) leftPressed_ = true;
    event->accept();
}

void MaterialButton::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || !leftPressed_) return;
    leftPressed_ = false;
    if (rect().contains(event->position().toPoint())) emit clicked();
}

void MaterialButton::resizeEvent(QResizeEvent*) { layersValid_ = false; }

void MaterialButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) invalidateLayers();
    QWidget::changeEvent(event);
}

}  // namespace quillon
