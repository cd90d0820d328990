// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/material_button.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>

#include "core/material_raster.h"

namespace quillon {

namespace {

// An image of the given colour wherever the mask covers it, for the painter to lay over the
// button's parent; written pixel by pixel, as the painter has no fast path from an 8-bit
// alpha source.
QImage Colourised(const AlphaMask& mask, const QColor& colour, qreal dpr) {
    QImage out(mask.width, mask.height, QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(dpr);
    const QRgb rgba = colour.rgba();
    const int ca = qAlpha(rgba), cr = qRed(rgba), cg = qGreen(rgba), cb = qBlue(rgba);
    for (int y = 0; y < mask.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < mask.width; ++x) {
            // Premultiplied format stores each channel already scaled by alpha, so coverage is
            // combined with the colour's own alpha first: coverage 128 of an opaque colour with
            // red 200 gives a = 128 and a stored red of 100.
            const int a = mask.at(x, y) * ca / 255;
            line[x] = qRgba(cr * a / 255, cg * a / 255, cb * a / 255, a);
        }
    }
    return out;
}

QColor Colour(Rgb c) { return QColor(c.red, c.green, c.blue); }

// The coverage of what was painted on an image, as a mask.
AlphaMask MaskOf(const QImage& painted) {
    const QImage alpha = painted.convertToFormat(QImage::Format_Alpha8);
    AlphaMask mask(alpha.width(), alpha.height());
    // Copied row by row because QImage pads its scan lines to four bytes while the mask is packed:
    // a row 5 pixels wide takes 8 bytes in the image and 5 in the mask.
    for (int y = 0; y < alpha.height(); ++y)
        std::copy_n(alpha.constScanLine(y), alpha.width(),
                    mask.alpha.begin() + static_cast<std::ptrdiff_t>(y) * alpha.width());
    return mask;
}

// Shapes and text are painted on colour images, the painter's best-served format, and reduced
// to alpha for the blur.
QImage BlankImage(QSize px, qreal dpr) {
    QImage image(px, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    // A new QImage holds uninitialised pixels, so it must be cleared before anything is blended
    // onto it.
    image.fill(Qt::transparent);
    return image;
}

QFont CaptionFont(const MaterialLook& look, QFont font) {
    font.setPixelSize(look.textSize);
    return font;
}

}  // namespace

// Blurs through a mask and writes the rows back at one byte per pixel, so the image must be in an
// 8-bit format such as Format_Alpha8.
void BlurAlpha(QImage& alpha, int radius) {
    if (radius <= 0 || alpha.isNull()) return;
    AlphaMask mask = MaskOf(alpha);
    BlurAlpha(mask, radius);
    for (int y = 0; y < alpha.height(); ++y)
        std::copy_n(mask.alpha.begin() + static_cast<std::ptrdiff_t>(y) * mask.width, mask.width,
                    alpha.scanLine(y));
}

QRectF MaterialFaceRect(const MaterialLook& look, QSizeF size) {
    const RectF face =
        MaterialFaceRect(size.width(), size.height(), look.shadow ? look.shadowSize : 0);
    return QRectF(face.x, face.y, face.width, face.height);
}

// Builds the button's still parts: shadow and face in one layer, halo and caption in another, so
// that the ripple can be drawn between them. Masks are measured in device pixels, while painters
// on the images work in logical units because each image carries the ratio.
MaterialLayers RenderMaterialLayers(const MaterialLook& look, const QString& caption,
                                    const QFont& font, QSize size, qreal dpr) {
    // The masks are made in the screen's pixels, as the Windows button makes them.
    MaterialLayers layers;
    // Rounded up so that a fractional size is still covered: 362 by 51 at a ratio of 1.25 gives
    // 453 by 64. At least one pixel, as a painter cannot open an empty image.
    const int width = std::max(1, qCeil(size.width() * dpr));
    const int height = std::max(1, qCeil(size.height() * dpr));
    const double shadow = look.shadow ? look.shadowSize * dpr : 0;
    const double radius = look.roundBorders * dpr;
    const RectF face = MaterialFaceRect(width, height, shadow);

    layers.below = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    layers.below.setDevicePixelRatio(dpr);
    layers.below.fill(Qt::transparent);
    if (shadow > 0) {
        // The shadow's shape ends where the face ends; only its blurred rim shows beside and
        // below the face.
        AlphaMask shape = RoundedRectMask(
            width, height, RectF{shadow, shadow, width - 2 * shadow, height - 2 * shadow}, radius);
        BlurAlpha(shape, static_cast<int>(shadow + 0.5));
        layers.below = Colourised(shape, Colour(look.shadowColor), dpr);
    }
    const AlphaMask faceMask = RoundedRectMask(width, height, face, radius);
    {
        QPainter p(&layers.below);
        p.drawImage(QPointF(0, 0), Colourised(faceMask, Colour(look.normalColor), dpr));
    }
    // Only the alpha of this image matters; drawRipple uses it to cut the disc to the face's
    // outline.
    layers.faceMask = Colourised(faceMask, Qt::black, dpr);

    const QFont captionFont = CaptionFont(look, font);
    const QRectF faceArea(face.x / dpr, face.y / dpr, face.width / dpr, face.height / dpr);
    layers.above = BlankImage(QSize(width, height), dpr);
    if (look.textShadow) {
        // The halo is blurred in a small image round the caption only.
        const QRectF bounds =
            QFontMetricsF(captionFont).boundingRect(faceArea, Qt::AlignCenter, caption);
        // Room for the blur to spread beyond the glyphs, in logical units: a text shadow size of 2
        // gives a margin of 6 on each side.
        const int pad = 2 * look.textShadowSize + 2;
        const QRect haloRect = bounds.toAlignedRect().adjusted(-pad, -pad, pad, pad);
        QImage text = BlankImage((QSizeF(haloRect.size()) * dpr).toSize(), dpr);
        {
            QPainter p(&text);
            p.setFont(captionFont);
            p.setPen(Qt::black);
            // The same area and alignment as the caption below, moved by the small image's origin,
            // so the halo lands exactly behind the letters once it is drawn back at haloRect.
            p.drawText(faceArea.translated(-haloRect.topLeft()), Qt::AlignCenter, caption);
        }
        // The painter's scope has closed by now, so the image is finished before its alpha is
        // read.
        AlphaMask halo = MaskOf(text);
        BlurAlpha(halo, static_cast<int>(look.textShadowSize * dpr + 0.5));
        QPainter p(&layers.above);
        p.drawImage(haloRect.topLeft(), Colourised(halo, Colour(look.textShadowColor), dpr));
    }
    {
        QPainter p(&layers.above);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(captionFont);
        p.setPen(Colour(look.textColor));
        p.drawText(faceArea, Qt::AlignCenter, caption);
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
    // The pace is the raster's (RippleProgress), as on Windows.
    ripple_->setEasingCurve(QEasingCurve::Linear);
    connect(ripple_, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    // One more repaint after the end: rippleRunning() is false by then, so the disc is left out.
    connect(ripple_, &QVariantAnimation::finished, this, qOverload<>(&QWidget::update));
}

MaterialButton::~MaterialButton() = default;

void MaterialButton::setText(const QString& text) {
    if (caption_ == text) return;
    caption_ = text;
    invalidateLayers();
    // With an accessible name set, that name is reported instead of the caption, so a new caption
    // changes nothing there. The caption is stored before the event goes out, so a reader that
    // asks at once gets the new one.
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

// Only marks the layers stale; the next paint rebuilds them, so several changes in a row cost one
// rendering.
void MaterialButton::invalidateLayers() {
    layersValid_ = false;
    update();
}

const MaterialLayers& MaterialButton::layers() {
    const qreal dpr = devicePixelRatioF();
    // The ratio is compared as well because moving to a screen with another scale does not pass
    // through invalidateLayers().
    if (!layersValid_ || layers_.below.devicePixelRatio() != dpr) {
        layers_ = RenderMaterialLayers(look_, caption_, font(), size(), dpr);
        layersValid_ = true;
        ++layerBuilds_;
    }
    return layers_;
}

// A press without a mouse position, from the keyboard or assistive technology, so the ripple
// starts at the face's centre.
void MaterialButton::click() {
    startRipple(MaterialFaceRect(look_, size()).center());
    emit clicked();
}

void MaterialButton::startRipple(QPointF at) {
    rippleCentre_ = at;
    // Starting a running animation does nothing, so it is stopped first and a second press begins
    // again from zero.
    ripple_->stop();
    ripple_->start();
}

bool MaterialButton::rippleRunning() const {
    return ripple_->state() != QAbstractAnimation::Stopped;
}

QSize MaterialButton::sizeHint() const { return QSize(362, 51); }

void MaterialButton::paintEvent(QPaintEvent*) {
    // Fetched before drawRipple, which reads layers_.faceMask directly and relies on it matching
    // the current size and ratio.
    const MaterialLayers& still = layers();
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), still.below);
    if (rippleRunning()) drawRipple(painter);
    painter.drawImage(QPointF(0, 0), still.above);
}

void MaterialButton::drawRipple(QPainter& painter) {
    const qreal progress = RippleProgress(ripple_->currentValue().toReal());
    const QRectF face = MaterialFaceRect(look_, size());
    const qreal radius = RippleReach(RectF{face.x(), face.y(), face.width(), face.height()},
                                     rippleCentre_.x(), rippleCentre_.y()) *
                         progress;
    if (radius <= 0) return;
    QColor colour = Colour(look_.normalColorEffect);
    // The disc fades as it grows: at progress 0.25 its alpha is 0.75.
    colour.setAlphaF(static_cast<float>(std::clamp(1.0 - progress, 0.0, 1.0)));
    const QRectF disc(rippleCentre_.x() - radius, rippleCentre_.y() - radius, 2 * radius,
                      2 * radius);

    // Away from the rounded corners the face clips like a plain rectangle.
    const qreal r = look_.roundBorders;
    // Leaving out a strip as wide as the corner radius at the left and right gives a rectangle the
    // corners never touch; a disc wholly inside it needs no mask.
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
    // Empty when the press was on the shadow's rim and the disc has not yet reached the face.
    if (area.isEmpty()) return;
    const qreal dpr = layers_.faceMask.devicePixelRatio();
    // Kept between frames and sized like the face mask, so one source rectangle fits both images.
    if (rippleScratch_.size() != layers_.faceMask.size() ||
        rippleScratch_.devicePixelRatio() != dpr) {
        rippleScratch_ = QImage(layers_.faceMask.size(), QImage::Format_ARGB32_Premultiplied);
        rippleScratch_.setDevicePixelRatio(dpr);
    }
    // drawImage takes its source rectangle in image pixels and its target in logical units: an
    // area at 10, 4 sized 20 by 8 becomes 15, 6 sized 30 by 12 at a ratio of 1.5.
    const QRectF areaPx(QPointF(area.topLeft()) * dpr, QSizeF(area.size()) * dpr);
    {
        QPainter p(&rippleScratch_);
        p.setClipRect(area);
        // Source mode overwrites the previous frame's pixels; blending a transparent colour over
        // them would leave them in place.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(area, Qt::transparent);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(disc);
        // Keeps the disc in proportion to the mask's alpha, which gives it the face's smooth
        // rounded edge.
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(QRectF(area), layers_.faceMask, areaPx);
    }
    painter.drawImage(QRectF(area), rippleScratch_, areaPx);
}

void MaterialButton::mousePressEvent(QMouseEvent* event) {
    // Any mouse button starts the ripple, but only the left one arms a click.
    startRipple(event->position());
    if (event->button() == Qt::LeftButton) leftPressed_ = true;
    event->accept();
}

void MaterialButton::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || !leftPressed_) return;
    // Cleared before the signal, since a handler may run its own event loop and this state must be
    // settled by then. A release outside the button also clears it, without a click.
    leftPressed_ = false;
    if (rect().contains(event->position().toPoint())) emit clicked();
}

// Qt repaints a resized widget by itself, so marking the layers stale is enough.
void MaterialButton::resizeEvent(QResizeEvent*) { layersValid_ = false; }

void MaterialButton::changeEvent(QEvent* event) {
    // The caption takes its family and weight from the widget's font, though its pixel size comes
    // from the look.
    if (event->type() == QEvent::FontChange) invalidateLayers();
    QWidget::changeEvent(event);
}

}  // namespace quillon
